/*
 * Fills in the options of a scene from its title and name, with all else fixed, and makes
 * rectangles of one colour; neither function keeps any state.
 */
#include "planner/adding_scene_parts.h"

namespace olv {

SceneOptions addingSceneOptions(std::string navTitle, std::string sceneName)
{
    return SceneOptions{
        .NavTitle = std::move(navTitle),
        .BackButtonTarget = "",
        .BackButtonisVisible = true,
        .BackButtonTitle = "",
        .OptionButtonTarget = "",
        .OptionButtonTitle = "",
        .ChapterNr = "",
        .PutintoNavPath = false,
        .SwipeList = SwipeListSource::none,
        .SceneName = std::move(sceneName),
    };
}

RectPtr colouredRect(float width, float height, Color color)
{
    // Each call makes a new shape, so a caller may change its rectangle without touching another.
    auto rect = std::make_shared<Rect>(width, height);
    rect->fill = color;
    return rect;
}

} // namespace olv
