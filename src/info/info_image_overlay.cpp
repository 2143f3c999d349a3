/*
 * Shows one page image over the whole screen and takes it away again. open() builds the turned
 * group, loads the file and starts the fade-in; a tap or a turn to portrait leads to close(),
 * whose fade-out ends in remove(). state_ guards this sequence: open() acts only in none, and
 * close() only in fadingIn or open, so repeated calls do no harm. shownFile_ remembers the chosen
 * file until remove() releases it.
 */
#include "info/info_image_overlay.h"

#include "info/image_layer_rules.h"
#include "shell/app.h"
#include "shell/touch/hand_over_touch.h"

namespace olv {
namespace {

constexpr std::string_view fallbackSuffix = "@50";
constexpr std::string_view placeholderImage = "images/icon_platzhalter.png";
constexpr float edgeOverlap = 1.0f;

} // namespace

InfoImageOverlay::~InfoImageOverlay()
{
    // Without a fade, because a fade-out would need this object to live on until its end.
    remove();
}

void InfoImageOverlay::open(const InfoImageRecord& record)
{
    // The image supplies both the ratio and one of the fallback files, so a record without it
    // cannot be shown.
    if (state_ != State::none || !record.image) {
        return;
    }
    const DesignTokens& design = app_.design();
    const DesignTokens::ScreenOverlay& tokens = design.screenOverlay;
    const ContentArea& area = app_.platform().contentArea();
    const auto& padding = tokens.overlayPadding;

    // The turned view: (u, v) shows at screen (W - v, u); it is H wide and W high.
    layer_ = std::make_shared<Group>();
    // Turning about the origin alone would put the view to the left of the screen; the shift by
    // the screen width brings it back.
    layer_->x = area.width;
    layer_->rotation = 90.0f;
    layer_->alpha = 0.0f;

    // A unit past every edge, so the turned background covers the screen's last
    // pixel rows and columns whole whatever the content area's fraction of a pixel.
    auto background = layer_->insert(std::make_shared<Rect>(area.height + 2 * edgeOverlap, area.width + 2 * edgeOverlap));
    background->x = -edgeOverlap;
    background->y = -edgeOverlap;
    background->fill = design.Mehr.screenBg.color();

    // The view's horizontal axis runs down the screen, so the status bar takes its strip from the
    // width here, at the left end, and not from the height.
    const float availableWidth = area.height - design.StatusBarHeight - padding.left - padding.right;
    const float frameHeight = area.width - padding.top - padding.bottom;

    const auto& iconSize = tokens.sensorIconSize;
    auto closeIcon = std::make_shared<Image>("images/icon_bild_overlay_iks.png", iconSize.width, iconSize.height);
    closeIcon->alpha = tokens.sensorIconOpac.rest;
    closeIcon->x = area.height - padding.right - iconSize.width;
    closeIcon->y = padding.top;

    const auto& subTitlePadding = tokens.overlaySubTitlePadding;
    auto caption = std::make_shared<Text>(app_.platform().textEngine(), record.subTitle,
                                          TextStyle{design.myFonts.sansItalic,
                                                    design.fontSize.baseFont * design.Mehr.imageSubTitle.fontFactor},
                                          availableWidth - subTitlePadding.left - subTitlePadding.right);
    caption->color = design.Mehr.textFontColor.color();
    caption->alpha = design.Mehr.imageSubTitle.alpha;
    caption->x = design.StatusBarHeight + padding.left + subTitlePadding.left;
    // Placed from the bottom up, as the caption's height depends on how its text wraps.
    caption->y = area.width - padding.bottom - caption->height();

    // The image gets what the caption leaves: a frame of 300 with a caption of 20 and a gap of 10
    // leaves 270.
    const float availableHeight = frameHeight - caption->height() - design.Mehr.typoPadding.belowHeading;
    // Taken from the size on the page. A height of zero counts as square, which avoids the
    // division.
    const float ratio = record.image->height() > 0.0f ? record.image->width() / record.image->height() : 1.0f;
    const LayerImageSize size = fitLayerImage(availableWidth, availableHeight, ratio);
    ImagePtr image = loadImage(record, size.width, size.height);
    image->anchorX = 0.5f;
    image->anchorY = 0.5f;
    // The middle of the part beside the status bar: with a screen height of 568 and a bar of 20
    // this is 294, halfway between 20 and 568.
    image->x = (area.height + design.StatusBarHeight) * 0.5f;
    image->y = padding.top + availableHeight * 0.5f;

    layer_->insert(image);
    layer_->insert(caption);
    layer_->insert(closeIcon);
    wireClosingTap(background, closeIcon);
    app_.platform().stage().insertBelowSystemLayers(layer_);

    state_ = State::fadingIn;
    app_.loop().tween(layer_, {.timeMs = fadeInMs, .alpha = 1.0f, .onComplete = [this] {
                                   // close() may have been called during the fade-in. The state is
                                   // then fadingOut already and must not return to open.
                                   if (state_ == State::fadingIn) {
                                       state_ = State::open;
                                   }
                               }},
                      owner_);
}

// file holds the current candidate; each check that fails releases it and puts the next one in its
// place. The placeholder at the end is not checked any more.
ImagePtr InfoImageOverlay::loadImage(const InfoImageRecord& record, float width, float height)
{
    ImageStore& store = app_.platform().images();
    // The scale is content units per screen pixel, so its inverse is wanted: 320 / 1080 gives
    // 3.375 and thus "@60".
    const double screenPixelsPerUnit = 1.0 / app_.platform().contentArea().scale;
    std::string file = imageLayerFile(record.imageFile, imageLayerSuffix(screenPixelsPerUnit));
    if (!store.loadExact(file)) {
        store.release(file);
        file = imageLayerFile(record.imageFile, fallbackSuffix);
    }
    if (!store.loadExact(file)) {
        store.release(file);
        // This name already includes its folder, unlike record.imageFile, so it is used without
        // imageLayerFile.
        file = record.image->file();
    }
    if (!store.loadExact(file)) {
        store.release(file);
        file = placeholderImage;
        store.loadExact(file);
    }
    shownFile_ = file;
    auto image = std::make_shared<Image>(file, width, height);
    image->exactFile = true;
    return image;
}

// Press lights the close icon; a drag beyond 10 drops the touch; a release, or a
// cancelled touch, closes the layer. The background takes every touch of the screen.
void InfoImageOverlay::wireClosingTap(const DisplayObjectPtr& background, const ImagePtr& closeIcon)
{
    const DesignTokens::ScreenOverlay& tokens = app_.design().screenOverlay;
    // Held weakly, so the background's listener does not keep the icon alive after the layer is
    // gone.
    std::weak_ptr<Image> icon = closeIcon;
    const auto fadeIcon = [this, icon](float alpha) {
        if (auto i = icon.lock()) {
            app_.loop().tween(i, {.timeMs = iconFadeMs, .alpha = alpha}, owner_);
        }
    };
    handOverTouch(background, app_.platform().touches(),
                  HandOverTouch{.handOverDistance = closeHandOverDistance,
                                .beyond = BeyondDistance::letGo,
                                .press = [fadeIcon, pressed = tokens.sensorIconOpac.pressed] { fadeIcon(pressed); },
                                .dragAway = [fadeIcon, rest = tokens.sensorIconOpac.rest] { fadeIcon(rest); },
                                .release = [this, fadeIcon, rest = tokens.sensorIconOpac.rest] {
                                    fadeIcon(rest);
                                    close();
                                }});
    // The handler just installed is wrapped, not replaced. Its own result is dropped, so even a
    // touch it has let go of does not pass through to the page.
    const auto handled = background->touchListener;
    background->touchListener = [handled](const TouchEvent& event) {
        if (handled) {
            handled(event);
        }
        return true; // nothing below the layer hears a touch
    };
}

void InfoImageOverlay::close()
{
    if (state_ != State::fadingIn && state_ != State::open) {
        return;
    }
    state_ = State::fadingOut;
    // The layer stays until the fade has ended; up to then the state is fadingOut and open() does
    // nothing.
    app_.loop().tween(layer_, {.timeMs = fadeOutMs, .alpha = 0.0f, .onComplete = [this] { remove(); }}, owner_);
}

// Fit for any state and for repeated calls, as each part first tests whether there is something to
// undo. The group leaves the stage before its file is released, so the file is not given up while
// still on show.
void InfoImageOverlay::remove()
{
    if (layer_) {
        layer_->removeSelf();
        layer_.reset();
    }
    if (!shownFile_.empty()) {
        app_.platform().images().release(shownFile_);
        shownFile_.clear();
    }
    state_ = State::none;
}

} // namespace olv
