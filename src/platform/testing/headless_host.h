#pragma once

#include "platform/platform.h"
#include "platform/testing/failing_files.h"
#include "platform/testing/screen_query.h"
#include "platform/testing/temp_dir.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace olv {

// A platform for tests and scripted runs: virtual time, an offscreen surface, a
// temporary documents folder (unless one is given) that goes with the host, and
// files that tests can make fail. Touches, keys and alert answers are injected as
// a person would give them.
class HeadlessHost {
public:
    // How long a tap holds the finger down, so that lists with a row delay see a press.
    static constexpr int64_t tapHoldMs = 100;
    // The most real time a step waits for running downloads.
    static constexpr int64_t downloadCapMs = 30000;

    explicit HeadlessHost(PlatformConfig config);

    Platform& platform() { return platform_; }
    FailingFiles& files() { return *files_; }
    int64_t now() const { return virtualClock_->nowMs(); }

    // Moves virtual time on, running every timer, tween and frame on the way. Running
    // downloads end first (in real time), so a download takes no virtual time.
    void advance(int64_t ms);
    // Press and release at a point of the content area.
    void tapAt(Point p);
    // Press and release at the centre of the topmost visible text equal to `text`;
    // false when there is none.
    bool tapText(std::string_view text);
    // Press at `from`, move in a straight line to `to` over `ms` (a report every
    // frame), release there.
    void drag(Point from, Point to, int64_t ms);
    // A hardware key pressed and released, such as "back".
    void key(const std::string& name);
    // Presses button `button` (from 1) of the open alert; false when none is open.
    bool pressAlert(int button);

    // The topmost text field on screen, and the one being edited (else null).
    TextFieldPtr shownField() const { return platform_.textInput().topmostShown(); }
    TextField* editedField() { return platform_.textInput().focused(); }
    // A tap into the middle of the topmost field on screen; false when none is shown.
    bool focusField();

    std::optional<VisibleText> findText(std::string_view text) const;
    std::string describeScreen() const;
    // Draws the screen and writes it: BMP when the name ends in ".bmp", else PNG.
    bool capture(const std::filesystem::path& imageFile);

    bool quitRequested() const;
    // The application-exit event, as when the system ends the app.
    void sendExit();

private:
    static PlatformConfig headlessConfig(PlatformConfig config, std::optional<TempDir>& documents,
                                         FailingFiles*& files);
    void touch(TouchPhase phase, Point p, Point start, int64_t id);

    std::optional<TempDir> documents_;
    FailingFiles* files_ = nullptr;
    Platform platform_;
    VirtualClock* virtualClock_;
    int64_t nextTouchId_ = 1;
};

} // namespace olv
