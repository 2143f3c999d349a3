#pragma once

#include "platform/loop/event_loop.h"
#include "platform/touch/touch_dispatcher.h"
#include "shell/navigation/nav_bar_layout.h"
#include "shell/navigation/nav_chrome.h"
#include "shell/navigation/navigation_state.h"
#include "shell/navigation/scene_control.h"
#include "shell/navigation/scene_options.h"

#include <string>

namespace olv {

// The back button's rule, applied each time a scene is entered: hide it when the
// scene wants none, show it when it does, and hide it whenever the history is empty.
void updateBackButtonVisibility(const NavigationState& state, NavChrome& chrome);

// The overlay entry a ChapterNr highlights (entries 1, 6 and 9 are dividers and give
// 2; above 12 gives 12), with the chapter as shifted past the first divider; none
// for no chapter, 0 or a negative number.
struct ChapterHighlight {
    int shiftedChapter = 0;
    int entry = 0;
};
std::optional<ChapterHighlight> chapterHighlight(std::optional<int> chapterNr);

// The two operations every scene change passes through. A scene calls
// updateNavPath when it is about to be left and updateNavigation when it is about to
// be shown: they keep the bar's title, the back button and the overlay highlight in
// step with the scene on screen, keep the history navPath2 free of loops and within
// 50 entries, and unload the scenes no longer needed.
class Navigation {
public:
    static constexpr std::size_t navPathLimit = 50;
    static constexpr int64_t loopUnloadDelayMs = 300;

    Navigation(NavigationState& state, NavChrome& chrome, SceneControl& scenes, TouchDispatcher& touches,
               EventLoop& loop, NavBarLayout layout);
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    void updateNavigation(const SceneOptions& options);
    // Stores a missing detailID as 0 in the options.
    void updateNavPath(SceneOptions& options);
    // The back button: pops the newest history entry and goes back to its scene,
    // which shows the item recorded with the entry. With an empty history it goes to
    // the title scene.
    void historyBack();
    // Memory is freed as it goes in C++; kept where each change asks for a collection.
    void printMemoryUsage() {}

    const NavBarLayout& navBarLayout() const { return layout_; }

private:
    void takeNextScene(const SceneOptions& options);
    void changeTitle();
    void highlightChapter();
    void collapseLoop(const SceneOptions& options);
    void dropRepeatedTop();
    void boundNavPath();
    void unloadBelowTop();
    void unloadLater(const std::string& sceneName);

    NavigationState& state_;
    NavChrome& chrome_;
    SceneControl& scenes_;
    TouchDispatcher& touches_;
    EventLoop& loop_;
    NavBarLayout layout_;
    Owner owner_; // the delayed unloads die with the navigation
};

} // namespace olv
