#include "shell/navigation/navigation.h"

#include "shell/navigation/detail_item.h"
#include "shell/navigation/nav_overlay_entries.h"
#include "shell/navigation/title_animation.h"

#include <algorithm>
#include <string_view>

namespace olv {
namespace {

std::string_view firstThree(std::string_view name)
{
    return name.substr(0, 3);
}

bool isDivider(int entry)
{
    return navOverlayEntries[static_cast<std::size_t>(entry - 1)].kind == NavOverlayRowKind::divider;
}

} // namespace

void updateBackButtonVisibility(const NavigationState& state, NavChrome& chrome)
{
    const bool shown = state.NavBar.BackButtonisVisible;
    const bool wanted = state.nextScene.BackButtonisVisible;
    if (shown && !wanted) {
        chrome.hideNavBarBackButton();
    }
    if (!shown && wanted) {
        chrome.showNavBarBackButton();
    }
    if (state.navPath2.empty() || state.navPath2.front().sceneName.empty()) {
        chrome.hideNavBarBackButton();
    }
}

std::optional<ChapterHighlight> chapterHighlight(std::optional<int> chapterNr)
{
    // No chapter, 0, or a negative number, for which there is no entry.
    if (!chapterNr || *chapterNr <= 0) {
        return std::nullopt;
    }
    ChapterHighlight h;
    h.shiftedChapter = *chapterNr > 4 ? *chapterNr + 1 : *chapterNr;
    const int entryCount = static_cast<int>(navOverlayEntries.size());
    h.entry = std::min(h.shiftedChapter, entryCount);
    if (isDivider(h.entry)) {
        h.entry = 2;
    }
    return h;
}

Navigation::Navigation(NavigationState& state, NavChrome& chrome, SceneControl& scenes, TouchDispatcher& touches,
                       EventLoop& loop, NavBarLayout layout)
    : state_(state), chrome_(chrome), scenes_(scenes), touches_(touches), loop_(loop), layout_(layout)
{
}

void Navigation::updateNavigation(const SceneOptions& options)
{
    takeNextScene(options);
    changeTitle();
    updateBackButtonVisibility(state_, chrome_);
    highlightChapter();
    state_.currentScene.SceneName = state_.nextScene.SceneName;
    collapseLoop(options);
    dropRepeatedTop();
    touches_.releaseAllFocus();
    printMemoryUsage();
}

void Navigation::updateNavPath(SceneOptions& options)
{
    const std::int64_t detailID = options.detailID.value_or(0);
    options.detailID = detailID;
    if (options.PutintoNavPath && state_.NavPathForward) {
        state_.navPath2.push_back({options.SceneName, detailID});
    }
    auto& path = state_.navPath2;
    if (path.size() > 1 && path.back().sceneName == path[path.size() - 2].sceneName) {
        path.pop_back(); // the older entry, with its detailID, stays
    }
    boundNavPath();
    state_.NavPathForward = true;
    unloadBelowTop();
    printMemoryUsage();
}

void Navigation::historyBack()
{
    auto& path = state_.navPath2;
    if (path.empty()) {
        path.push_back({"T_titel", 0});
    }
    const NavPathEntry entry = path.back();
    // The detail scene shows the item it showed when it was left, whatever a swipe
    // has written into its field since.
    writeDetailItem(state_, detailItemFieldOf(entry.sceneName), entry.detailID);
    state_.NavTitleForward = false;
    state_.NavPathForward = false;
    path.pop_back();
    scenes_.switchToScene(entry.sceneName, SceneTransition::slideBack, state_.SceneTransitionTime);
}

void Navigation::takeNextScene(const SceneOptions& options)
{
    state_.nextScene.NavTitle = options.NavTitle;
    state_.nextScene.SceneName = options.SceneName;
    state_.nextScene.BackButtonisVisible = options.BackButtonisVisible;
    state_.nextScene.ChapterNr = chapterNumber(options.ChapterNr);
}

void Navigation::changeTitle()
{
    const float travel = state_.NavTitleHorizAnimation ? layout_.TitleStartOffsetX : 0.0f;
    const int direction = state_.NavTitleForward ? 1 : -1;
    state_.NavTitleForward = true;
    animateNavTitle(loop_, chrome_.chromeOwner(), chrome_.currentTitle(), chrome_.incomingTitle(), layout_,
                    state_.nextScene.NavTitle, direction, travel);
    state_.NavTitleHorizAnimation = true;
}

void Navigation::highlightChapter()
{
    const auto highlight = chapterHighlight(state_.nextScene.ChapterNr);
    if (!highlight) {
        return;
    }
    state_.nextScene.ChapterNr = highlight->shiftedChapter;
    chrome_.setNavOverlayHilite(highlight->entry);
}

// Going forward from this scene to the top entry's scene and forward again to this
// scene leaves a loop in the history: both entries are cut out. Between the two
// names of a twin only a swipe back to the item shown before is a loop.
void Navigation::collapseLoop(const SceneOptions& options)
{
    auto& path = state_.navPath2;
    const std::string& current = state_.currentScene.SceneName;
    if (path.size() <= 1 || path[path.size() - 2].sceneName != current) {
        return;
    }
    const NavPathEntry top = path.back();
    const NavPathEntry below = path[path.size() - 2];
    if (firstThree(current) == firstThree(top.sceneName)) {
        if (options.detailID == below.detailID) {
            path.resize(path.size() - 2);
        }
        return;
    }
    path.resize(path.size() - 2);
    updateBackButtonVisibility(state_, chrome_);
    unloadLater(top.sceneName);
}

void Navigation::dropRepeatedTop()
{
    auto& path = state_.navPath2;
    if (path.size() > 1 && path.back().sceneName == state_.currentScene.SceneName) {
        path.pop_back();
    }
}

// Above the limit the history starts again at the last search entry that has at
// least five entries after it; with none (or only the oldest entry), the newest 15
// entries stay behind a fresh search entry.
void Navigation::boundNavPath()
{
    auto& path = state_.navPath2;
    const std::size_t n = path.size();
    if (n <= navPathLimit) {
        return;
    }
    std::size_t keepFrom = 0; // 0-based position of the search entry to start from
    bool found = false;
    for (std::size_t i = n - 5; i-- > 0;) {
        if (path[i].sceneName == "R1_suche") {
            keepFrom = i;
            found = true;
            break;
        }
    }
    if (found && keepFrom >= 1) {
        path.erase(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(keepFrom));
        return;
    }
    path.erase(path.begin(), path.end() - 15);
    path.insert(path.begin(), NavPathEntry{"R1_suche", 0});
}

void Navigation::unloadBelowTop()
{
    const auto& path = state_.navPath2;
    if (path.size() <= 1) {
        return;
    }
    const std::string below = path[path.size() - 2].sceneName;
    if (below == "R2_rezepteliste" || below == "R6_merkliste" || below == state_.currentScene.SceneName) {
        return;
    }
    if (scenes_.isSceneLoaded(below)) {
        scenes_.unloadScene(below);
    }
}

// The cut-out scene goes 300 ms later, unless it has come on screen again by then.
void Navigation::unloadLater(const std::string& sceneName)
{
    loop_.after(
        loopUnloadDelayMs,
        [this, sceneName] {
            if (scenes_.isSceneLoaded(sceneName) && !scenes_.isSceneOnScreen(sceneName)) {
                scenes_.unloadScene(sceneName);
            }
        },
        owner_);
}

} // namespace olv
