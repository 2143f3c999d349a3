#pragma once

#include <string>

namespace olv {

// What the update needs of the overlay menu: its entry 5 "Aktualisierung", whose
// subtitle and animated icon show the update's progress, and the menu's counts and
// closing. The overlay menu implements it.
class UpdateOverlayEntry {
public:
    virtual ~UpdateOverlayEntry() = default;

    // Puts `text` into entry 5's subtitle.
    virtual void setUpdateSubtitle(const std::string& text) = 0;
    // Runs entry 5's update icon from its first frame.
    virtual void playUpdateIcon() = 0;
    // Pauses the update icon and shows its first frame.
    virtual void stopUpdateIcon() = 0;
    // Fades entry 5's group to the opacity of an entry that is not highlighted
    // (0.6) in 200 ms.
    virtual void fadeUpdateEntryOut() = 0;

    // The menu's counts and subtitles, read afresh.
    virtual void refreshNavOverlayCounts() = 0;
    // Closes the menu.
    virtual void hideNavOverlay() = 0;
};

} // namespace olv
