/*
 * Turns the command line into one run of the app and an exit code. The parsed options become a
 * PlatformConfig and AppSettings, from which either a scripted headless host or a window host is
 * started. Both paths build the platform first, then the StartedApp on it, and only then run.
 * Exceptions that reach main end as a message on stderr and code 1.
 */
#include "app/app_paths.h"
#include "app/area_scenes.h"
#include "app/options.h"
#include "platform/device/device_profiles.h"
#include "platform/platform.h"
#include "platform/device/window_scale.h"
#include "platform/sdl/executable_dir.h"
#include "platform/sdl/mpv_video_player.h"
#include "platform/sdl/sdl_usable_screen.h"
#include "platform/sdl/window_host.h"
#include "platform/testing/headless_host.h"
#include "platform/testing/script_runner.h"
#include "shell/chrome/navigation_bar.h"
#include "shell/startup/start_up.h"
#include "shell/update/update_server.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <sstream>

namespace {

#ifdef OLV_DEFAULT_RESOURCE_DIR
constexpr const char* builtResourceDir = OLV_DEFAULT_RESOURCE_DIR;
#else
constexpr const char* builtResourceDir = "";
#endif

olv::PlatformConfig platformConfigFor(const olv::Options& options)
{
    olv::PlatformConfig config;
    // The dereference needs a name that deviceProfileNamed knows; parseOptions turns away any
    // other --device value before this runs.
    config.profile = *olv::deviceProfileNamed(options.device);
    config.profile.isSimulator = options.simulator;
    // 2 is final for a headless run; runWindow replaces it when no scale was given and the screen
    // could be measured.
    config.outputScale = options.scale.value_or(2.0f);
    config.resourceDir = olv::resourceDirFor(options.resources, builtResourceDir, olv::executableDirectory());
    if (options.documents) {
        config.documentsDir = *options.documents;
    } else if (!options.headless) {
        config.documentsDir = olv::defaultDocumentsDir(); // headless runs get a temporary folder
    }
    config.headless = options.headless;
    config.date = options.date;
    config.seed = options.seed;
    return config;
}

olv::AppSettings appSettingsFor(const olv::Options& options)
{
    return olv::AppSettings{.updateUrl = olv::chooseUpdateUrl(options.updateUrl,
                                                              std::getenv(olv::updateUrlEnvironmentVariable))};
}

int runHeadless(const olv::Options& options)
{
    olv::HeadlessHost host(platformConfigFor(options));
    // Declared after the host and before the runner: destruction runs in reverse, so the app goes
    // before the platform it uses, and the runner before the app its name callback refers to.
    const olv::StartedApp started(host.platform(), olv::createNavBar, appSettingsFor(options),
                                  olv::registerAreaScenes);
    olv::ScriptRunner runner(host, std::cout, std::cerr);
    runner.nameScenesBy(
        [&started] { return started.app() ? started.app()->scenes().activeSceneName() : std::string(); });
    if (options.script) {
        return runner.runFile(*options.script);
    }
    std::istringstream script;
    if (options.screenshot) {
        // For --after 8000 --screenshot screen.png the script reads "wait 8000", then "shot
        // screen.png". With neither a script nor a screenshot it stays empty.
        script.str("wait " + std::to_string(options.afterMs) + "\nshot " + options.screenshot->string() + "\n");
    }
    return runner.run(script);
}

// The window's scale on this screen when none is given; none without a screen.
std::optional<float> fittingScaleFor(const olv::Options& options)
{
    const olv::SdlUsableScreen screen;
    if (!screen.usableSize()) {
        return std::nullopt;
    }
    return olv::fittingWindowScale(olv::contentAreaFor(*olv::deviceProfileNamed(options.device)), screen);
}

int runWindow(const olv::Options& options)
{
    olv::PlatformConfig config = platformConfigFor(options);
    if (!options.scale) {
        // Without a measured screen this keeps the 2 that platformConfigFor chose.
        config.outputScale = fittingScaleFor(options).value_or(config.outputScale);
    }
    // The optional lets construction happen inside the try block while the platform lives on to
    // the end of the function.
    std::optional<olv::Platform> platform;
    try {
        platform.emplace(std::move(config));
    } catch (const olv::PlatformError& e) {
        std::fprintf(stderr,
                     "olvapp: %s\n"
                     "Without a display, run it headless, for example:\n"
                     "  olvapp --headless --screenshot screen.png --after 8000\n"
                     "  olvapp --headless --script tour.txt\n",
                     e.what());
        return 1;
    }
    // The player is set before start-up, so the scenes have it from the beginning.
    platform->setVideoPlayer(std::make_unique<olv::MpvVideoPlayer>(
        platform->files(), platform->loop(), olv::MpvSettings{.fullScreen = !options.videoInWindow}));
    const olv::StartedApp started(*platform, olv::createNavBar, appSettingsFor(options), olv::registerAreaScenes);
    return olv::WindowHost(*platform).run();
}

} // namespace

int main(int argc, char** argv)
{
    const olv::ParsedOptions parsed = olv::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        // A wrong command line ends with 2, which keeps it apart from the 1 of a run that failed
        // with an exception.
        std::fprintf(stderr, "olvapp: %s\nSee olvapp --help.\n", parsed.error.c_str());
        return 2;
    }
    // A reference into parsed, which therefore has to live until the run is over.
    const olv::Options& options = *parsed.options;
    if (options.help) {
        std::fputs(olv::helpText().c_str(), stdout); // without SDL, which would speak on a bare terminal
        return 0;
    }
    try {
        return options.headless ? runHeadless(options) : runWindow(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "olvapp: %s\n", e.what());
        return 1;
    }
}
