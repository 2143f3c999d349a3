/*
 * Turns the end of a horizontal drag into a switch to a neighbouring scene or item. A listener
 * first asks for the direction and stops at none, then works out the target, and last calls the
 * shared switch with a slide to match. One listener looks up its target in a list of scene names;
 * the other lets a step function move the item in the navigation state and then switches to the
 * twin scene. Both hold references to the state, the scene manager and the options, which must
 * therefore outlive them.
 */
#include "shell/touch/page_swipe.h"

#include "shell/navigation/list_position.h"
#include "shell/navigation/scene_table.h"

#include <algorithm>
#include <cmath>

namespace olv {

namespace {

constexpr int64_t sceneListSwipeMs = 300;

} // namespace

SwipeDirection swipeDirectionOf(const ScrollEvent& event, const NavigationState& state)
{
    if (event.phase != ScrollPhase::ended) {
        return SwipeDirection::none;
    }
    // Start minus end, so a finger going left gives a positive value: from x 300 to x 200 dx is
    // 100, which is forward if it exceeds swipeSensorX.
    const double dx = static_cast<double>(event.xStart) - static_cast<double>(event.x);
    const double dy = static_cast<double>(event.yStart) - static_cast<double>(event.y);
    if (std::abs(dx) <= state.swipeSensorX || std::abs(dy) >= state.swipeSensorY) {
        return SwipeDirection::none;
    }
    return dx > 0 ? SwipeDirection::forward : SwipeDirection::back;
}

// With 3 items, forward goes from 2 to 3 and from 3 to 1, and back goes from 1 to 3. Position 0 or
// 7 gives 1 forward and 3 back. An empty list or no direction returns the position unchanged.
int swipedPosition(int position, int count, SwipeDirection direction)
{
    if (count < 1 || direction == SwipeDirection::none) {
        return position;
    }
    if (direction == SwipeDirection::forward) {
        return position < 1 || position >= count ? 1 : position + 1;
    }
    return position <= 1 || position > count ? count : position - 1;
}

const std::vector<std::string>& sceneSwipeList(const NavigationState& state, SwipeListSource source)
{
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::vector<std::string> none;
    return source == SwipeListSource::swipeListMehr ? state.swipeListMehr : none;
}

bool stepThroughList(const std::vector<std::int64_t>& ids, std::int64_t& id, int& position, SwipeDirection direction)
{
    if (ids.size() < 2 || direction == SwipeDirection::none) {
        return false;
    }
    position = swipedPosition(position, countOf(ids.size()), direction);
    // The size test above guarantees a position from 1 to the list size here, even if the caller's
    // was outside the list, so subtracting 1 gives a valid index.
    id = ids[static_cast<std::size_t>(position - 1)];
    return true;
}

void switchForSwipe(NavigationState& state, SceneManager& scenes, const std::string& target, SwipeDirection direction,
                    int64_t transitionMs)
{
    // Forward leaves the flag as it is. It is set ahead of the switch so that the switch already
    // runs with the new value.
    if (direction == SwipeDirection::back) {
        state.NavTitleForward = false;
    }
    // Anything but forward slides back, so callers must have ruled out none.
    scenes.switchToScene(target,
                         direction == SwipeDirection::forward ? SceneTransition::slideForward
                                                              : SceneTransition::slideBack,
                         transitionMs);
}

ScrollView::Listener pageSwipeSceneList(NavigationState& state, SceneManager& scenes, const SceneOptions& options)
{
    return [&state, &scenes, &options](const ScrollEvent& event) {
        const SwipeDirection direction = swipeDirectionOf(event, state);
        if (direction == SwipeDirection::none) {
            return;
        }
        const std::vector<std::string> list = sceneSwipeList(state, options.SwipeList); // a copy: the switch may change state
        // The scene's place is looked up by name at each swipe, so no position is stored; if a
        // name is listed twice, its first place counts.
        const auto own = std::find(list.begin(), list.end(), options.SceneName);
        if (list.size() < 2 || own == list.end()) {
            return;
        }
        const int count = countOf(list.size());
        const int position = positionAt(static_cast<std::size_t>(own - list.begin()));
        const int next = swipedPosition(position, count, direction);
        switchForSwipe(state, scenes, list[static_cast<std::size_t>(next - 1)], direction, sceneListSwipeMs);
    };
}

ScrollView::Listener pageSwipeTwin(NavigationState& state, SceneManager& scenes, const SceneOptions& options,
                                   SwipeStep step, int64_t transitionMs)
{
    return [&state, &scenes, &options, step = std::move(step), transitionMs](const ScrollEvent& event) {
        const SwipeDirection direction = swipeDirectionOf(event, state);
        // The order matters: `step` changes the navigation state, so it may run only once a real
        // swipe is certain.
        if (direction == SwipeDirection::none || !step || !step(direction)) {
            return;
        }
        switchForSwipe(state, scenes, twinScene(options.SceneName), direction, transitionMs);
    };
}

} // namespace olv
