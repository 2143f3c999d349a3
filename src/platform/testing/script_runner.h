#pragma once

#include "platform/testing/headless_host.h"

#include <filesystem>
#include <functional>
#include <istream>
#include <ostream>
#include <string>

namespace olv {

// Runs a script on a headless host, one command a line:
//   wait MS                   advance the virtual clock
//   tap TEXT                  press and release on the topmost visible text TEXT
//   touch X Y                 press and release at a point (content units)
//   drag X1 Y1 X2 Y2 MS       press, move over MS, release
//   key back                  the hardware back key
//   alert N                   press button N (from 1) of the open alert
//   focus                     begin editing the text field on screen, as a tap into it
//   type TEXT                 type TEXT at the caret, one character at a time, a change each
//   paste TEXT                insert TEXT at the caret as one change
//   backspace [N]             delete N characters (default 1) before the caret, a change each
//   return                    the keyboard's return key
//   end-editing               the keyboard closes without return
//   expect-field [TEXT]       the field on screen holds exactly TEXT (none: empty)
//   expect TEXT               a visible text TEXT is on screen
//   expect-not TEXT           no visible text TEXT is on screen
//   dump                      print every visible text with its position
//   turn ORIENTATION          turn the device: portrait, landscape-right, landscape-left, upside-down
//   video end | video fail    the playing video ends, or fails
//   expect-video              a video is playing; expect-no-video: none is
//   expect-image FILE         a visible image of FILE is on screen and loaded; expect-no-image FILE: none
//   dump-images               print every visible image as "X Y W H FILE"
//   expect-layout             no text leaves its box, overlaps another text or partly covers an image
//   shot FILE                 write a PNG of the screen
//   quit                      the application-exit event; ends the run
// TEXT is the rest of the line after one blank, blanks kept. Blank lines are skipped. A failing command prints the line and what was on the
// screen and ends the run with status 1. When the app asks to quit, the run prints
// "quit" and ends with 0, as it does at the end of the script. Every address the app
// opens is printed as "open ADDRESS" on its own line once the command that opened it is done,
// every video that starts as "video play FILE".
class ScriptRunner {
public:
    ScriptRunner(HeadlessHost& host, std::ostream& out, std::ostream& err) : host_(host), out_(out), err_(err) {}

    // Names the scene on screen in the faults of expect-layout.
    void nameScenesBy(std::function<std::string()> sceneName) { sceneName_ = std::move(sceneName); }

    int run(std::istream& script);
    int runFile(const std::filesystem::path& file);

private:
    enum class Outcome { next, failed, finished };
    Outcome runCommand(const std::string& command, const std::string& argument, std::string& why);
    // wait, tap, touch, drag, key, alert
    Outcome runInput(const std::string& command, const std::string& argument, std::string& why);
    // focus, type, paste, backspace, return, end-editing, expect-field
    Outcome runField(const std::string& command, const std::string& argument, std::string& why);
    // expect, expect-not, dump, shot, quit, and unknown commands
    Outcome runCheck(const std::string& command, const std::string& argument, std::string& why);
    void printOpenedAddresses();
    void printStartedVideos();
    bool showsLoadedImage(const std::string& file);

    HeadlessHost& host_;
    std::ostream& out_;
    std::ostream& err_;
    std::size_t printedAddresses_ = 0;
    std::size_t printedVideos_ = 0;
    std::function<std::string()> sceneName_;
};

} // namespace olv
