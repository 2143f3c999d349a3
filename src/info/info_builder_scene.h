#pragma once

#include "info/info_content.h"
#include "info/info_image_layer.h"
#include "info/info_page.h"
#include "platform/scenes/scene.h"
#include "shell/navigation/scene_options.h"

#include <memory>
#include <string>

namespace olv {

class App;

// The options of every builder page: its title, the back button, on the history,
// swiping through swipeListMehr, and no chapter (the overlay keeps "Mehr" lit).
SceneOptions infoPageOptions(std::string navTitle, std::string sceneName);

// An information page built by the page builder from its content list: anew on
// every entry, right after updateNavigation, so it always shows from its top. The
// campaign pages pass the image layer: on phones their wide images get its sensor
// icons and the orientation watch is armed while they are shown.
class InfoBuilderScene : public Scene {
public:
    InfoBuilderScene(App& app, SceneOptions options, std::shared_ptr<InfoImageLayer> imageLayer = nullptr);

    void onWillEnter() override;
    void onWillExit() override;

    // The page of the latest build; null before the first entry.
    InfoPage* page() const { return page_.get(); }
    const SceneOptions& options() const { return options_; }
    // The campaign pages' image layer; null on the other pages.
    const std::shared_ptr<InfoImageLayer>& imageLayer() const { return imageLayer_; }

protected:
    // The page's title block and content list for this build.
    virtual InfoPageContent content() const = 0;

    App& app_;

private:
    SceneOptions options_;
    std::shared_ptr<InfoImageLayer> imageLayer_;
    std::unique_ptr<InfoPage> page_;
};

} // namespace olv
