/*
 * Parses the command line into Options and holds the help text. Plain switches are handled in the
 * parsing loop, while flags with a value go through a table of setters that store and check it.
 * The first error ends parsing, and the caller then gets the text and no options. Rules that span
 * several flags are checked once all arguments are read, so the order of flags does not matter to
 * them.
 */
#include "app/options.h"

#include "platform/device/device_profiles.h"
#include "platform/util/parse_number.h"

#include <functional>
#include <map>

namespace olv {

namespace {

// Applies one flag's value; returns an error text, empty when the value is good.
using ValueSetter = std::function<std::string(Options&, const std::string&)>;

// The table is built on the first call and shared by later ones. A setter may store a value before
// rejecting it; this does no harm, because parseOptions drops the whole Options on an error.
const std::map<std::string, ValueSetter>& valueFlags()
{
    static const std::map<std::string, ValueSetter> flags{
        {"--device",
         [](Options& o, const std::string& v) {
             o.device = v;
             return deviceProfileNamed(v) ? std::string() : "unknown device \"" + v + "\"";
         }},
        {"--scale",
         [](Options& o, const std::string& v) {
             o.scale = parseNumber<float>(v);
             // Presence is tested first, so text that is no number never reaches the comparisons.
             // 4 passes, 0 and 4.5 do not, and a NaN fails both comparisons.
             return o.scale && *o.scale > 0.0f && *o.scale <= 4.0f ? std::string()
                                                                   : "--scale needs a number above 0 and up to 4";
         }},
        {"--resources", [](Options& o, const std::string& v) { return o.resources = v, std::string(); }},
        {"--documents", [](Options& o, const std::string& v) { return o.documents = v, std::string(); }},
        {"--update-url", [](Options& o, const std::string& v) { return o.updateUrl = v, std::string(); }},
        {"--script", [](Options& o, const std::string& v) { return o.script = v, std::string(); }},
        {"--screenshot", [](Options& o, const std::string& v) { return o.screenshot = v, std::string(); }},
        {"--after",
         [](Options& o, const std::string& v) {
             const auto n = parseNumber<int64_t>(v);
             // Bad text leaves 0 here, but the next line still rejects it, because it looks at n
             // and not at the stored value.
             o.afterMs = n.value_or(0);
             return n && *n >= 0 ? std::string() : "--after needs milliseconds (0 or more)";
         }},
        {"--date",
         [](Options& o, const std::string& v) {
             o.date = parseLocalDate(v);
             return o.date ? std::string() : "--date needs a date YYYY-MM-DD";
         }},
        {"--video",
         [](Options& o, const std::string& v) {
             // Both words assign the field, so with a repeated flag the last one wins.
             o.videoInWindow = v == "window";
             return v == "window" || v == "fullscreen" ? std::string() : "--video needs window or fullscreen";
         }},
        {"--seed",
         [](Options& o, const std::string& v) {
             o.seed = parseNumber<uint64_t>(v);
             // Tests whether a number was read, not its value, so a seed of 0 is accepted.
             return o.seed ? std::string() : "--seed needs a whole number (0 or more)";
         }},
    };
    return flags;
}

// Returns the first broken rule, or an empty text. afterGiven is passed separately because an
// afterMs of 0 may be the default or an explicit "--after 0", and the latter still needs
// --screenshot.
std::string checkCombination(const Options& o, bool afterGiven)
{
    if ((o.script || o.screenshot) && !o.headless) {
        return "--script and --screenshot need --headless";
    }
    if (o.script && o.screenshot) {
        return "give either --script or --screenshot, not both";
    }
    if (afterGiven && !o.screenshot) {
        return "--after goes with --screenshot";
    }
    return {};
}

} // namespace

ParsedOptions parseOptions(const std::vector<std::string>& args)
{
    Options o;
    bool afterGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--simulator") {
            o.simulator = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (const auto flag = valueFlags().find(arg); flag != valueFlags().end()) {
            // A flag in last place has no value to take; this check keeps the read of the next
            // argument within the list.
            if (i + 1 >= args.size()) {
                return {std::nullopt, arg + " needs a value"};
            }
            afterGiven = afterGiven || arg == "--after";
            // The increment consumes the value, so the loop does not read it as a flag. Whatever
            // follows is taken, even another flag: "--device --headless" looks for a device named
            // "--headless".
            if (std::string error = flag->second(o, args[++i]); !error.empty()) {
                return {std::nullopt, error};
            }
        } else {
            return {std::nullopt, "unknown argument \"" + arg + "\""};
        }
    }
    // Help skips the combination rules, so "--help --script tour.txt" still prints it. An unknown
    // argument or a bad value has already returned an error in the loop, even after --help.
    if (o.help) {
        return {o, {}};
    }
    if (std::string error = checkCombination(o, afterGiven); !error.empty()) {
        return {std::nullopt, error};
    }
    return {o, {}};
}

std::string helpText()
{
    std::string devices;
    for (std::string_view name : deviceProfileNames()) {
        // The separator goes before each name but the first, so names a and b give "a|b".
        devices += (devices.empty() ? "" : "|") + std::string(name);
    }
    return "Usage: olvapp [options]\n"
           "\n"
           "  --device " + devices + "\n"
           "                      the device to show (default iphone)\n"
           "  --scale N           window pixels per content unit, up to 4 (default: the\n"
           "                      largest of 2, 1.5 and 1 whose window fits the screen,\n"
           "                      else 1; headless 2)\n"
           "  --simulator         run as in the development simulator\n"
           "  --video window|fullscreen\n"
           "                      the explainer film in a window of its own or full\n"
           "                      screen (default fullscreen)\n"
           "  --resources DIR     the app's resource folder (default: the build's)\n"
           "  --documents DIR     the documents folder (default $XDG_DATA_HOME/olvapp,\n"
           "                      or ~/.local/share/olvapp; headless: a temporary folder)\n"
           "  --update-url URL    base URL of the update server (else $OLVAPP_UPDATE_URL)\n"
           "  --headless          no window: virtual time, offscreen drawing\n"
           "  --script FILE       with --headless: run the commands of FILE\n"
           "  --screenshot FILE   with --headless: write a PNG of the screen ...\n"
           "  --after MS          ... after MS milliseconds of virtual time (default 0)\n"
           "  --date YYYY-MM-DD   the local date (default today)\n"
           "  --seed N            seed of the random source\n"
           "  --help              this text\n"
           "\n"
           "Script commands, one a line:\n"
           "  wait MS | tap TEXT | touch X Y | drag X1 Y1 X2 Y2 MS | key back | alert N\n"
           "  turn portrait|landscape-right|landscape-left|upside-down\n"
           "  video end|fail | expect-video | expect-no-video\n"
           "  expect-image FILE | expect-no-image FILE | dump-images\n"
           "  focus | type TEXT | paste TEXT | backspace [N] | return | end-editing\n"
           "  expect-field [TEXT] | expect TEXT | expect-not TEXT | expect-layout\n"
           "  dump | shot FILE | quit\n";
}

} // namespace olv
