#pragma once

#include "info/info_image_layer.h"
#include "info/info_page.h"
#include "platform/display/image.h"
#include "platform/scenes/scene.h"
#include "shell/navigation/scene_options.h"

#include <memory>
#include <string>

namespace olv {

class App;

// How much food is thrown away, with the explainer video: built once per load, so a
// return while it is loaded shows it as it was left. A tap on the poster plays the
// film; on phones turning to landscape-right plays it when the poster is in view,
// else opens a wide infographic in view in the image layer.
class M2_zahlen final : public Scene {
public:
    static constexpr const char* videoFilePath = "video/olv_erklaervideo_960x540_65p.mp4";
    static constexpr const char* posterFile = "images/video01_startbild.jpg";
    static constexpr float posterHandOverDistance = 10.0f;
    static constexpr double highlightInMs = 50.0;
    static constexpr double highlightOutMs = 200.0;

    M2_zahlen(App& app, std::shared_ptr<InfoImageLayer> imageLayer);

    void onCreate() override;
    void onWillEnter() override;
    void onWillExit() override;

    InfoPage* page() const { return page_.get(); }
    const ImagePtr& poster() const { return poster_; }
    bool videoIsPlaying() const { return videoIsPlaying_; }
    const std::shared_ptr<InfoImageLayer>& imageLayer() const { return imageLayer_; }

private:
    void addVideoTile();
    void wirePosterTouch(const ImagePtr& highlight);
    void playVideo();
    void onTurn(DeviceOrientation turned);

    App& app_;
    SceneOptions options_;
    std::shared_ptr<InfoImageLayer> imageLayer_;
    std::unique_ptr<InfoPage> page_;
    ImagePtr poster_;
    bool videoIsPlaying_ = false; // from a start until the player reports the end, for the whole load
};

} // namespace olv
