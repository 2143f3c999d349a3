/*
 * Connects the wide images of a built page with the full-screen overlay, by a tap and by turning
 * the phone. addSensorIcons marks the qualifying records and gives their images a touch handler;
 * the orientation watch later searches for those marks, so the icons have to be added before a
 * turn can open anything. Both ways end in the overlay of the shared InfoImageLayer, which ignores
 * a second open while a layer is there.
 */
#include "info/info_image_layer.h"

#include "info/image_layer_rules.h"
#include "shell/app.h"
#include "shell/touch/hand_over_touch.h"

namespace olv {
namespace {

constexpr float sensorHandOverDistance = 10.0f;
constexpr double sensorFadeMs = 200.0;
constexpr float windowBottomMargin = 20.0f;

} // namespace

InfoImageLayer::InfoImageLayer(App& app) : overlay(app), watch(app.platform().orientation()) {}

void addSensorIcons(App& app, InfoPage& page, const Owner& owner, const std::shared_ptr<InfoImageLayer>& layer)
{
    const DesignTokens& design = app.design();
    const DesignTokens::ScreenOverlay& tokens = design.screenOverlay;
    std::vector<InfoImageRecord>& images = page.imageRecords();
    for (std::size_t n = 0; n < images.size(); ++n) {
        InfoImageRecord& record = images[n];
        if (!qualifiesForImageLayer(record.image->width(), record.image->height(), tokens.imageMinRatio)) {
            continue;
        }
        // The index counts all images of the page, so images that do not qualify leave gaps in the
        // numbering.
        record.item = static_cast<int>(n);
        record.hasScreenOverlay = true;
        // Captions are paired by position: the third image takes the third caption. A page
        // therefore has to add captions in step with its images, and an image beyond the last
        // caption gets an empty subTitle.
        record.subTitle = n < page.captions().size() ? page.captions()[n].subTitle : std::string();

        auto icon = page.content().insert(std::make_shared<Image>(
            "images/icon_bild_overlay_plus.png", tokens.sensorIconSize.width, tokens.sensorIconSize.height));
        icon->alpha = tokens.sensorIconOpac.rest;
        icon->anchorX = 1.0f;
        icon->x = app.platform().contentArea().width - design.screenPadding.right;
        icon->y = record.image->y - tokens.sensorIconVertPos;
        // The icon overlaps the image, and the touch has to reach the image, which carries the
        // handler.
        icon->isHitTestable = false;

        std::weak_ptr<Image> weakIcon = icon;
        const OwnerToken alive = owner.token();
        // The handler may outlive the icon or the scene. The icon is therefore held weakly, and
        // the token is checked before the owner, captured by reference, is used.
        const auto fadeIcon = [&app, &owner, weakIcon, alive](float alpha) {
            auto i = weakIcon.lock();
            if (i && !alive.expired()) {
                app.loop().tween(i, {.timeMs = sensorFadeMs, .alpha = alpha}, owner);
            }
        };
        // The listener lives in the image: it keeps the record's data, not the image itself.
        std::weak_ptr<Image> weakImage = record.image;
        std::weak_ptr<InfoImageLayer> weakLayer = layer;
        // The record copied into the release handler has a null image on purpose. A shared pointer
        // there would make the image own its listener and the listener own the image, so neither
        // would be freed.
        handOverTouch(record.image, app.platform().touches(),
                      HandOverTouch{.handOverDistance = sensorHandOverDistance,
                                    .press = [fadeIcon, pressed = tokens.sensorIconOpac.pressed] { fadeIcon(pressed); },
                                    .dragAway = [fadeIcon, rest = tokens.sensorIconOpac.rest] { fadeIcon(rest); },
                                    .release = [fadeIcon, rest = tokens.sensorIconOpac.rest, alive, weakImage,
                                                weakLayer, shown = InfoImageRecord{nullptr, record.imageFile,
                                                                                   record.item, true, record.subTitle}] {
                                        auto image = weakImage.lock();
                                        auto target = weakLayer.lock();
                                        if (alive.expired() || !image || !target) {
                                            return;
                                        }
                                        fadeIcon(rest);
                                        InfoImageRecord record = shown;
                                        // Put back just for this call, since the overlay refuses a
                                        // record without an image.
                                        record.image = image;
                                        target->overlay.open(record);
                                    }});
    }
}

// Searches in page order, so when two images are in view the earlier one wins.
std::optional<std::size_t> firstLayerImageInView(const InfoPage& page, float windowTop, float windowBottom)
{
    const std::vector<InfoImageRecord>& images = page.images();
    for (std::size_t n = 0; n < images.size(); ++n) {
        const InfoImageRecord& record = images[n];
        // The record's y is a position in the scrolled content, so it is converted to the stage
        // first. Only the top edge counts: with a window from 70 to 548, an image starting at 60
        // is passed over even if most of it is visible.
        if (record.hasScreenOverlay && isInViewWindow(record.image->localToStage({0.0f, 0.0f}).y, windowTop,
                                                      windowBottom)) {
            return n;
        }
    }
    return std::nullopt;
}

// Widening moves the top edge only. With bars of 20 and 50, a content height of 568 and widenedBy
// 10, the window runs from 60 to 548.
InViewWindow infoInViewWindow(App& app, float widenedBy)
{
    const DesignTokens& design = app.design();
    return {design.StatusBarHeight + design.NavBarHeight - widenedBy,
            app.platform().contentArea().height - windowBottomMargin};
}

void armInfoOrientationWatch(App& app, InfoPage& page, const Owner& owner,
                             const std::shared_ptr<InfoImageLayer>& layer)
{
    const OwnerToken alive = owner.token();
    // app and page are captured by reference, so the token has to be tested before either is used,
    // and the watch has to be disarmed before the page is replaced. The layer is held weakly so
    // that its own listener does not keep it alive.
    layer->watch.arm([&app, &page, alive, layer = std::weak_ptr<InfoImageLayer>(layer)](DeviceOrientation turned) {
        auto target = layer.lock();
        if (alive.expired() || !target) {
            return;
        }
        if (turned == DeviceOrientation::portrait) {
            target->overlay.close();
        } else if (turned == DeviceOrientation::landscapeRight) {
            const InViewWindow window = infoInViewWindow(app);
            if (const auto n = firstLayerImageInView(page, window.top, window.bottom)) {
                target->overlay.open(page.images()[*n]);
            }
        }
    });
}

} // namespace olv
