/*
 * Builds an information page with a video poster between two runs of content, and on smartphones
 * reacts to turning the device. A tap on the poster and a turn to landscape both end in playVideo,
 * where one flag stops a second start. The image layer is shared with the code that created the
 * scene; its orientation watch is armed on entering and disarmed on leaving. Callbacks check an
 * owner token before touching the scene, as they may outlive it.
 */
#include "info/M2_zahlen.h"

#include "info/content/info_contents.h"
#include "info/image_layer_rules.h"
#include "info/info_builder_scene.h"
#include "shell/app.h"
#include "shell/touch/hand_over_touch.h"

namespace olv {
namespace {

// Height over width: a poster 300 wide is about 169 high.
constexpr float posterRatio = 532.0f / 945.0f;
constexpr float playButtonSize = 60.0f;
constexpr float playCircleAlpha = 0.9f;
// The poster counts as in view up to this much under the navigation bar.
constexpr float posterWindowWidening = 40.0f;

} // namespace

M2_zahlen::M2_zahlen(App& app, std::shared_ptr<InfoImageLayer> imageLayer)
    : Scene(app.scenes().activeSceneName()), app_(app),
      options_(infoPageOptions("Die Zahlen", app.scenes().activeSceneName())), imageLayer_(std::move(imageLayer))
{
}

void M2_zahlen::onCreate()
{
    page_ = std::make_unique<InfoPage>(app_, view(), owner(), options_);
    // The order of the next calls is the order on the page, since each part starts at the cursor
    // the one before it left.
    const InfoPageContent before = zahlenContentBeforeVideo();
    page_->infoTitleBlock(before.titleBlock);
    runInfoSteps(*page_, before.steps);
    addVideoTile();
    runInfoSteps(*page_, zahlenContentAfterVideo());
    page_->infoPageEnd();
    if (app_.device().isSmartphone) {
        addSensorIcons(app_, *page_, owner(), imageLayer_);
    }
}

void M2_zahlen::onWillEnter()
{
    app_.navigation().updateNavigation(options_);
    if (app_.device().isSmartphone) {
        // The token is tested before this is used, so a turn reported after the scene is gone does
        // nothing.
        imageLayer_->watch.arm([this, alive = owner().token()](DeviceOrientation turned) {
            if (!alive.expired()) {
                onTurn(turned);
            }
        });
    }
}

void M2_zahlen::onWillExit()
{
    app_.navigation().updateNavPath(options_);
    // Leaving also closes an open image, so it does not stay over the next scene.
    imageLayer_->overlay.close();
    imageLayer_->watch.disarm();
}

// The poster at the column's width with the play button centred on it: the disc, its
// pressed highlight, the triangle. The poster takes the touches for all of them.
void M2_zahlen::addVideoTile()
{
    const DesignTokens& design = app_.design();
    InfoPage& page = *page_;
    const float width = design.layoutWidth;
    poster_ = page.content().insert(std::make_shared<Image>(posterFile, width, width * posterRatio));
    poster_->x = design.screenPadding.left;
    poster_->y = page.layoutCursor() + design.Mehr.imagePadding.above;

    const auto playImage = [&](const char* file, Color tint, float alpha) {
        auto image = page.content().insert(std::make_shared<Image>(file, playButtonSize, playButtonSize));
        image->tint = tint;
        image->alpha = alpha;
        image->anchorX = 0.5f;
        image->anchorY = 0.5f;
        image->x = poster_->x + poster_->width() * 0.5f;
        image->y = poster_->y + poster_->height() * 0.5f;
        // Lets the touches through to the poster beneath, which carries the only handler.
        image->isHitTestable = false;
        return image;
    };
    playImage("images/icon_video_start_kreis.png", white, playCircleAlpha);
    ImagePtr highlight = playImage("images/icon_video_start_kreis.png", white, 0.0f);
    playImage("images/icon_video_start_dreieck.png", DesignTokens::Orange100.color(), 1.0f);

    // advance() takes a distance, so the cursor is subtracted from the target. With the cursor at
    // 100, 10 above, a height of 169 and 12 below, the poster starts at 110 and the page moves on
    // by 191, to 291.
    page.advance(poster_->y + poster_->height() + design.Mehr.imagePadding.below - page.layoutCursor());
    wirePosterTouch(highlight);
}

void M2_zahlen::wirePosterTouch(const ImagePtr& highlight)
{
    // Held weakly, so the poster's touch handler does not keep the highlight alive; fade does
    // nothing once the image is gone.
    std::weak_ptr<Image> weakHighlight = highlight;
    const OwnerToken alive = owner().token();
    const auto fade = [this, weakHighlight, alive](float alpha, double ms) {
        auto h = weakHighlight.lock();
        if (h && !alive.expired()) {
            app_.loop().tween(h, {.timeMs = ms, .alpha = alpha}, owner());
        }
    };
    handOverTouch(poster_, app_.platform().touches(),
                  HandOverTouch{.handOverDistance = posterHandOverDistance,
                                .press = [fade] { fade(1.0f, highlightInMs); },
                                .dragAway = [fade] { fade(0.0f, highlightOutMs); },
                                .release = [this, fade, alive] {
                                    // Checked here as well as in fade, because playVideo uses the
                                    // scene itself.
                                    if (alive.expired()) {
                                        return;
                                    }
                                    fade(0.0f, highlightOutMs);
                                    playVideo();
                                }});
}

// A start that fails, like a playback that fails, clears the flag: the next tap tries again.
void M2_zahlen::playVideo()
{
    if (videoIsPlaying_) {
        return;
    }
    // Set before play() is called: if the end were reported during the call, setting it afterwards
    // would leave the flag stuck and block later taps.
    videoIsPlaying_ = true;
    const bool started = app_.platform().video().play(videoFilePath, [this, alive = owner().token()](VideoEnd) {
        if (!alive.expired()) {
            videoIsPlaying_ = false;
        }
    });
    if (!started) {
        videoIsPlaying_ = false;
    }
}

// Portrait closes the image layer and landscapeRight opens something; the other orientations
// change nothing. The video comes first, and an image opens only when the poster is out of view.
void M2_zahlen::onTurn(DeviceOrientation turned)
{
    if (turned == DeviceOrientation::portrait) {
        imageLayer_->overlay.close(); // a playing video goes on
        return;
    }
    if (turned != DeviceOrientation::landscapeRight) {
        return;
    }
    const InViewWindow window = infoInViewWindow(app_, posterWindowWidening);
    // Only the poster's top edge is tested, converted to stage coordinates so that the current
    // scroll position counts.
    if (isInViewWindow(poster_->localToStage({0.0f, 0.0f}).y, window.top, window.bottom)) {
        playVideo(); // and no image layer, even with an infographic in view
        return;
    }
    // Yields an index into the page's images, or nothing when none is in view, and then the turn
    // has no effect.
    if (const auto n = firstLayerImageInView(*page_, window.top, window.bottom)) {
        imageLayer_->overlay.open(page_->images()[*n]);
    }
}

} // namespace olv
