/*
 * Rebuilds a content page on each entry, adding the image layer's icons and orientation watch on
 * phones, and on exit records the page in the navigation path and shuts the layer down.
 */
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

// The base class is initialised before options_, so SceneName is read before the options are
// moved.
InfoBuilderScene::InfoBuilderScene(App& app, SceneOptions options, std::shared_ptr<InfoImageLayer> imageLayer)
    : Scene(options.SceneName), app_(app), options_(std::move(options)), imageLayer_(std::move(imageLayer))
{
}

void InfoBuilderScene::onWillEnter()
{
    app_.navigation().updateNavigation(options_);
    // Dropped first, so that the old page is gone before a new one is built on the same view.
    page_.reset();
    view().removeAll();
    page_ = std::make_unique<InfoPage>(app_, view(), owner(), options_);
    buildInfoPage(*page_, content());
    if (imageLayer_ && app_.device().isSmartphone) {
        // This needs the image records made by the build, and the watch in turn needs the marks
        // set here.
        addSensorIcons(app_, *page_, owner(), imageLayer_);
        armInfoOrientationWatch(app_, *page_, owner(), imageLayer_);
    }
}

void InfoBuilderScene::onWillExit()
{
    app_.navigation().updateNavPath(options_);
    if (imageLayer_) {
        // The fade-out goes on after the scene has left, whereas the watch stops at once because
        // its listener refers to this page.
        imageLayer_->overlay.close();
        imageLayer_->watch.disarm();
    }
}

} // namespace olv
