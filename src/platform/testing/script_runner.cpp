/*
 * Reads a script line by line and turns each line into calls on a headless host, stopping at the
 * first command that fails. A line is split into a command word and its argument, then routed by
 * name to one of three handlers: device input, text field, or checks. A handler answers with an
 * outcome and, on failure, leaves the reason in a string that the loop prints with the screen's
 * content. After each command the loop first prints the addresses and videos recorded since the
 * previous one and only then acts on the outcome, so they appear even for the command that ends
 * the run.
 */
#include "platform/testing/script_runner.h"

#include "platform/testing/layout_check.h"
#include "platform/text/utf8.h"
#include "platform/util/parse_number.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

namespace olv {

namespace {

// Splits at any white space, so extra blanks or tabs between numbers do no harm and a blank line
// gives an empty list.
std::vector<std::string> words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) {
        out.push_back(w);
    }
    return out;
}

// Parses exactly `count` numbers from the argument.
template <typename Number>
std::optional<std::vector<Number>> numbers(const std::string& argument, std::size_t count)
{
    const std::vector<std::string> parts = words(argument);
    // Too many words are refused like too few: "10 20 30" is no point for touch.
    if (parts.size() != count) {
        return std::nullopt;
    }
    std::vector<Number> values;
    for (const std::string& p : parts) {
        const auto v = parseNumber<Number>(p);
        if (!v) {
            return std::nullopt;
        }
        values.push_back(*v);
    }
    return values;
}

// The largest wait, drag time or position a script may give. Beyond it the clock
// and the drag's steps would overflow; no tour needs more than a few minutes.
constexpr double scriptNumberLimit = 1e9;

// Compares as doubles, so whole numbers and fractions share one test. NaN and infinity are
// refused, while the limit itself passes with either sign.
template <typename Number>
bool withinScriptLimit(const std::vector<Number>& values)
{
    return std::all_of(values.begin(), values.end(), [](Number v) {
        const auto d = static_cast<double>(v);
        return std::isfinite(d) && std::abs(d) <= scriptNumberLimit;
    });
}

} // namespace

// Routes by name alone. A name in neither list ends in runCheck, so a new input or field command
// has to be entered here as well as in its handler, or it is reported as unknown.
ScriptRunner::Outcome ScriptRunner::runCommand(const std::string& command, const std::string& argument,
                                               std::string& why)
{
    static constexpr std::string_view inputs[] = {"wait", "tap", "touch", "drag", "key", "alert", "turn", "video"};
    static constexpr std::string_view fieldCommands[] = {"focus",  "type",        "paste",       "backspace",
                                                         "return", "end-editing", "expect-field"};
    if (std::find(std::begin(inputs), std::end(inputs), command) != std::end(inputs)) {
        return runInput(command, argument, why);
    }
    if (std::find(std::begin(fieldCommands), std::end(fieldCommands), command) != std::end(fieldCommands)) {
        return runField(command, argument, why);
    }
    return runCheck(command, argument, why);
}

// focus and expect-field come first because they work on the field that is shown, while the others
// need one that is being edited. The pointer fetched for those serves for one change at most; the
// loops ask the host again before each step, since a change may end the editing.
ScriptRunner::Outcome ScriptRunner::runField(const std::string& command, const std::string& argument,
                                             std::string& why)
{
    const auto fail = [&why](std::string reason) {
        why = std::move(reason);
        return Outcome::failed;
    };
    if (command == "focus") {
        return host_.focusField() ? Outcome::next : fail("no text field on screen");
    }
    if (command == "expect-field") {
        const TextFieldPtr field = host_.shownField();
        if (!field) {
            return fail("no text field on screen");
        }
        return field->text() == argument ? Outcome::next : fail("the field holds \"" + field->text() + "\"");
    }
    TextField* field = host_.editedField();
    if (field == nullptr) {
        return fail("no text field is being edited");
    }
    if (command == "type") {
        // Split by UTF-8 character, so a character of several bytes goes in whole. If the field
        // stops being edited halfway, the remaining characters are dropped and the command still
        // succeeds.
        for (const std::string& character : utf8Characters(argument)) {
            // The field may be removed or lose the focus on a change.
            if (TextField* edited = host_.editedField()) {
                edited->insertText(character);
            }
        }
    } else if (command == "paste") {
        field->insertText(argument);
    } else if (command == "backspace") {
        // No argument counts as 1. An explicit 0 is accepted and deletes nothing.
        const auto n = argument.empty() ? std::optional<std::vector<int>>{{1}} : numbers<int>(argument, 1);
        if (!n || (*n)[0] < 0) {
            return fail("backspace takes a number of characters");
        }
        for (int i = 0; i < (*n)[0]; ++i) {
            if (TextField* edited = host_.editedField()) {
                edited->deleteBackward();
            }
        }
    } else if (command == "return") {
        field->pressReturn();
    } else if (command == "end-editing") {
        field->endEditing();
    }
    // Moves the clock by nothing, but lets work posted by the change run before the next command
    // looks at the screen.
    host_.advance(0);
    return Outcome::next;
}

// Numbers are checked for count and range before they reach the host, so a malformed command moves
// neither the clock nor a finger.
ScriptRunner::Outcome ScriptRunner::runInput(const std::string& command, const std::string& argument,
                                             std::string& why)
{
    const auto fail = [&why](std::string reason) {
        why = std::move(reason);
        return Outcome::failed;
    };
    if (command == "wait") {
        const auto ms = numbers<int64_t>(argument, 1);
        if (!ms || (*ms)[0] < 0 || !withinScriptLimit(*ms)) {
            return fail("wait needs a number of milliseconds from 0 to 1000000000");
        }
        host_.advance((*ms)[0]);
    } else if (command == "tap") {
        if (!host_.tapText(argument)) {
            return fail("no visible text \"" + argument + "\" to tap");
        }
    } else if (command == "touch") {
        const auto p = numbers<double>(argument, 2);
        if (!p || !withinScriptLimit(*p)) {
            return fail("touch needs X Y, each a finite number from -1000000000 to 1000000000");
        }
        host_.tapAt({static_cast<float>((*p)[0]), static_cast<float>((*p)[1])});
    } else if (command == "drag") {
        const auto p = numbers<double>(argument, 5);
        // Only the fifth number, the duration, must not be negative; positions may lie off the
        // screen. A NaN duration gets past the comparison with 0 and is caught by
        // withinScriptLimit. The test of p has to stay first, as the others read through it.
        if (!p || (*p)[4] < 0.0 || !withinScriptLimit(*p)) {
            return fail("drag needs X1 Y1 X2 Y2 MS, each a finite number from -1000000000 to 1000000000 "
                        "(MS from 0)");
        }
        const auto at = [&p](std::size_t i) { return static_cast<float>((*p)[i]); };
        // The cast drops a fraction of a millisecond: 16.9 becomes 16.
        host_.drag({at(0), at(1)}, {at(2), at(3)}, static_cast<int64_t>((*p)[4]));
    } else if (command == "key") {
        if (argument != "back") {
            return fail("the only key is \"back\"");
        }
        host_.key("back");
    } else if (command == "alert") {
        const auto n = numbers<int>(argument, 1);
        if (!n || (*n)[0] < 1) {
            return fail("alert needs a button number from 1");
        }
        if (!host_.pressAlert((*n)[0])) {
            return fail("no open alert with button " + argument);
        }
    } else if (command == "turn") {
        const auto orientation = deviceOrientationNamed(argument);
        if (!orientation) {
            return fail("turn needs portrait, landscape-right, landscape-left or upside-down");
        }
        host_.platform().orientation().turn(*orientation);
        host_.advance(0);
    } else if (command == "video") {
        FakeVideoPlayer* video = host_.platform().fakeVideo();
        // Tested before the player, so a misspelt argument is reported as such even when nothing
        // is playing.
        if (argument != "end" && argument != "fail") {
            return fail("video needs end or fail");
        }
        // A platform without a fake player is treated like a player with nothing to end.
        if (video == nullptr || !video->end(argument == "end" ? VideoEnd::finished : VideoEnd::failed)) {
            return fail("no video is playing");
        }
        host_.advance(0);
    }
    return Outcome::next;
}

// The commands here inspect or print the screen and leave the app alone, except quit, which sends
// it the exit event. The final branch is where every unrecognised command name ends.
ScriptRunner::Outcome ScriptRunner::runCheck(const std::string& command, const std::string& argument,
                                             std::string& why)
{
    const auto fail = [&why](std::string reason) {
        why = std::move(reason);
        return Outcome::failed;
    };
    if (command == "expect") {
        if (!host_.findText(argument)) {
            return fail("\"" + argument + "\" is not on screen");
        }
    } else if (command == "expect-not") {
        if (host_.findText(argument)) {
            return fail("\"" + argument + "\" is on screen");
        }
    } else if (command == "dump") {
        out_ << host_.describeScreen();
    } else if (command == "expect-layout") {
        // All faults go into one reason, each on its own indented line, so a single run shows them
        // together. Without a naming function the scene is called "the screen".
        const std::vector<std::string> faults =
            layoutFaults(host_.platform().stage(), sceneName_ ? sceneName_() : std::string("the screen"));
        if (!faults.empty()) {
            std::string all = "the layout has faults:";
            for (const std::string& fault : faults) {
                all += "\n    " + fault;
            }
            return fail(all);
        }
    } else if (command == "dump-images") {
        out_ << describeVisibleImages(host_.platform().stage());
    } else if (command == "expect-image" || command == "expect-no-image") {
        // expect-no-image is the exact opposite of expect-image, so it also passes when the image
        // is on screen but its pixels are not loaded.
        const bool shown = showsLoadedImage(argument);
        if (command == "expect-image" && !shown) {
            return fail("no loaded image \"" + argument + "\" is on screen");
        }
        if (command == "expect-no-image" && shown) {
            return fail("the image \"" + argument + "\" is on screen");
        }
    } else if (command == "expect-video" || command == "expect-no-video") {
        const FakeVideoPlayer* video = host_.platform().fakeVideo();
        // No fake player counts as nothing playing, so expect-no-video passes then. The file name
        // is read further down only once this is known to be true.
        const bool playing = video != nullptr && video->isPlaying();
        if (command == "expect-video" && !playing) {
            return fail("no video is playing");
        }
        if (command == "expect-no-video" && playing) {
            return fail("a video is playing: " + *video->playing());
        }
    } else if (command == "shot") {
        if (argument.empty() || !host_.capture(argument)) {
            return fail("cannot write the screenshot \"" + argument + "\"");
        }
    } else if (command == "quit") {
        // The finished outcome makes run return before it looks at quitRequested, so the exit
        // event is not sent a second time there.
        host_.sendExit();
        return Outcome::finished;
    } else {
        return fail("unknown command \"" + command + "\"");
    }
    return Outcome::next;
}

int ScriptRunner::run(std::istream& script)
{
    host_.advance(0); // work posted while the app was built
    int lineNumber = 0;
    for (std::string line; std::getline(script, line);) {
        ++lineNumber;
        // getline leaves the carriage return of a Windows line end in place. It would become part
        // of the argument, and "tap OK" would look for a text that ends in it.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // Past this test the line holds something other than white space, so the search for its
        // start always succeeds.
        if (words(line).empty()) {
            continue;
        }
        const std::size_t start = line.find_first_not_of(' ');
        const std::size_t space = line.find(' ', start);
        // For "  tap  Play" start is 2 and space is 5, which gives the command "tap" and the
        // argument " Play": one blank separates, the second belongs to the text. With no blank
        // after the command, space is npos and substr takes the rest of the line.
        const std::string command = line.substr(start, space == std::string::npos ? space : space - start);
        const std::string argument = space == std::string::npos ? std::string() : line.substr(space + 1);
        std::string why;
        const Outcome outcome = runCommand(command, argument, why);
        // Addresses are printed before videos, whichever the command caused first.
        printOpenedAddresses();
        printStartedVideos();
        if (outcome == Outcome::failed) {
            err_ << "script line " << lineNumber << ": " << line << "\n"
                 << "  " << why << "\n"
                 << "  on screen:\n";
            // Read back line by line only to indent the description under the error.
            std::istringstream screen(host_.describeScreen());
            for (std::string shown; std::getline(screen, shown);) {
                err_ << "    " << shown << "\n";
            }
            return 1;
        }
        if (outcome == Outcome::finished) {
            return 0;
        }
        // Checked after the outcome, so a command that fails while the app asks to quit still ends
        // the run with 1. The remaining script lines are not run.
        if (host_.quitRequested()) {
            host_.sendExit();
            out_ << "quit\n";
            return 0;
        }
    }
    return 0;
}

// A visible image of the file whose pixels are loaded (the exact file where it asks for it).
bool ScriptRunner::showsLoadedImage(const std::string& file)
{
    ImageStore& store = host_.platform().images();
    for (const VisibleImage& shown : visibleImages(host_.platform().stage())) {
        const Image& image = *shown.image;
        // The name is compared first, so the store is asked only about this file, and in the same
        // mode, exact or not, as the image itself uses. One loaded occurrence is enough.
        if (image.file() == file && (image.exactFile ? store.getExact(file) : store.get(file)) != nullptr) {
            return true;
        }
    }
    return false;
}

void ScriptRunner::printStartedVideos()
{
    const FakeVideoPlayer* video = host_.platform().fakeVideo();
    if (video == nullptr) {
        return;
    }
    // printedVideos_ is the number of entries of started() already printed. It lives as long as
    // the runner, so each start is printed once, even across several runs.
    for (; printedVideos_ < video->started().size(); ++printedVideos_) {
        out_ << "video play " << video->started()[printedVideos_] << "\n";
    }
}

void ScriptRunner::printOpenedAddresses()
{
    const RecordingUrlOpener* recorded = host_.platform().recordedUrls();
    if (recorded == nullptr) {
        return;
    }
    // Works like the loop for videos, with its own counter into opened().
    for (; printedAddresses_ < recorded->opened().size(); ++printedAddresses_) {
        out_ << "open " << recorded->opened()[printedAddresses_] << "\n";
    }
}

// An unreadable file gives the same status 1 as a failed script; only the message tells them
// apart.
int ScriptRunner::runFile(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in) {
        err_ << "cannot read the script " << file.string() << "\n";
        return 1;
    }
    return run(in);
}

} // namespace olv
