#include "info/info_builder_scene.h"

#include "shell/app.h"

namespace olv {

SceneOptions infoPageOptions(std::string navTitle, std::string sceneName)
{
    return SceneOptions{
        .NavTitle = std::move(navTitle),
        .BackButtonTarget = "",
        .BackButtonisVisible = true,
        .BackButtonTitle = "",
        .OptionButtonTarget = "",
        .OptionButtonTitle = "",
        .ChapterNr = "",
        .PutintoNavPath = true,
        .SwipeList = SwipeListSource::swipeListMehr,
        .SceneName = std::move(sceneName),
    };
}

InfoBuilderScene::InfoBuilderScene(App& app, SceneOptions options)
    : Scene(options.SceneName), app_(app), options_(std::move(options))
{
}

void InfoBuilderScene::onWillEnter()
{
    app_.navigation().updateNavigation(options_);
    page_.reset();
    view().removeAll();
    page_ = std::make_unique<InfoPage>(app_, view(), owner(), options_);
    buildInfoPage(*page_, content());
}

void InfoBuilderScene::onWillExit()
{
    app_.navigation().updateNavPath(options_);
}

} // namespace olv
