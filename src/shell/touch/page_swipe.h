#pragma once

#include "platform/scenes/scene_manager.h"
#include "platform/widgets/scroll_event.h"
#include "platform/widgets/scroll_view.h"
#include "shell/navigation/navigation_state.h"
#include "shell/navigation/scene_options.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace olv {

enum class SwipeDirection { none, forward, back };

// Only an ended report counts: a swipe travels more than swipeSensorX horizontally
// and drifts less than swipeSensorY vertically (both strict). A finger that moved
// to the left goes forward, one that moved to the right back.
SwipeDirection swipeDirectionOf(const ScrollEvent& event, const NavigationState& state);

// The next or previous position (from 1) in a list of `count` items, wrapping at
// both ends. A position outside the list gives the first (forward) or the last (back).
int swipedPosition(int position, int count, SwipeDirection direction);

// The scene names a scene-list swipe walks (swipeListMehr); empty for any other source.
const std::vector<std::string>& sceneSwipeList(const NavigationState& state, SwipeListSource source);

// The page swipe of a scene that walks a list of scene names (the information
// pages): the list is the options' SwipeList; with fewer than two names, or with
// the scene's own name missing from it, nothing happens. Switches over 300 ms.
// `options` must outlive the listener (it is the scene's own record).
ScrollView::Listener pageSwipeSceneList(NavigationState& state, SceneManager& scenes, const SceneOptions& options);

// The page swipe of a twin detail page. `step` moves the scene's item fields of
// the NavigationState one item on or back and returns false when there is nothing
// to swipe to (a list of fewer than two items); then the scene switches to the other
// name of its twin pair (twinScene) over `transitionMs`.
using SwipeStep = std::function<bool(SwipeDirection)>;
ScrollView::Listener pageSwipeTwin(NavigationState& state, SceneManager& scenes, const SceneOptions& options,
                                   SwipeStep step, int64_t transitionMs);

// The step of a page that walks a list of ids: with at least two ids, moves
// `position` (from 1) to the next or previous one with wrap and `id` to the id
// there; false, changing nothing, for a shorter list.
bool stepThroughList(const std::vector<std::int64_t>& ids, std::int64_t& id, int& position, SwipeDirection direction);

// Switches for a page swipe: back sets NavTitleForward false, so the title comes in
// from the left.
void switchForSwipe(NavigationState& state, SceneManager& scenes, const std::string& target, SwipeDirection direction,
                    int64_t transitionMs);

} // namespace olv
