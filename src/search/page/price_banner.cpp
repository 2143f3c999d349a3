/*
 * Builds the prize banner in one group and wires it to open the prize page. The constructor works
 * from top to bottom: each layout step returns the edge the next one starts from, and the band's
 * height is known only after the button has been measured. The star and its text are created
 * first, because the title starts at the star's right edge, but inserted last so that they draw
 * over the band. The texts, the star and the button take no touches themselves, which leaves the
 * whole band to one sensor rectangle.
 */
#include "search/page/price_banner.h"

#include "shell/app.h"
#include "shell/touch/fading_press.h"

#include <string>

namespace olv {

// The measures that differ between phone and tablet. A positive starShift moves the star to the
// right, a negative one to the left.
struct PriceBanner::Sizes {
    float bandGap;         // from the banner's start to the band's top
    float star;
    const char* starFile;
    float starShift;       // the star centre's offset from left2 + half the star
    float titleSize;
    float subtitleSize;
    float buttonTextSize;
    float titleLeft;       // right of the star
    float titleTop;        // below the band's top
    float buttonGap;       // below the subtitle
    float buttonEnd;       // before the band's right end
    // insetLeft and insetTop place the text inside the button; insetTop and insetBottom together
    // with the text's height make the button's height.
    float insetLeft;
    float insetRight;
    float insetTop;
    float insetBottom;
};

namespace {

constexpr float starTextWidth = 110.0f;
// The star text's centre stands this far above the star's centre.
constexpr float starTextLift = 5.0f;
constexpr float starTextRotation = -7.5f;
constexpr float bandBelowButton = 10.0f;
constexpr float arrowSize = 24.0f;
constexpr double touchFadeMs = 100.0;

// Both views are copied into strings first, since a string_view has no + operator.
std::string joinLines(std::string_view a, std::string_view b)
{
    return std::string(a) + "\n" + std::string(b);
}

} // namespace

PriceBanner::Sizes PriceBanner::sizesFor(bool isTablet)
{
    if (isTablet) {
        return {.bandGap = 60.0f, .star = 150.0f, .starFile = "imagestablet/zierpokal_stern.png", .starShift = 10.0f,
                .titleSize = 28.0f, .subtitleSize = 16.0f, .buttonTextSize = 14.0f, .titleLeft = 20.0f,
                .titleTop = 20.0f, .buttonGap = 10.0f, .buttonEnd = 20.0f, .insetLeft = 15.0f, .insetRight = 10.0f,
                .insetTop = 8.0f, .insetBottom = 6.0f};
    }
    return {.bandGap = 40.0f, .star = 100.0f, .starFile = "images/zierpokal_stern.png", .starShift = -10.0f,
            .titleSize = 21.0f, .subtitleSize = 12.0f, .buttonTextSize = 12.0f, .titleLeft = 0.0f, .titleTop = 5.0f,
            .buttonGap = 5.0f, .buttonEnd = 10.0f, .insetLeft = 5.0f, .insetRight = 10.0f, .insetTop = 5.0f,
            .insetBottom = 5.0f};
}

PriceBanner::PriceBanner(App& app, const Owner& owner, const PriceBannerRow& row, float top)
    : app_(app), owner_(owner), group_(std::make_shared<Group>())
{
    const Sizes sizes = sizesFor(app.device().isTablet);
    const DesignTokens& design = app.design();
    const float left = design.screenPadding.left2;
    const float right = app.platform().contentArea().width - design.screenPadding.right2;
    // The star starts at top and the band bandGap below it. On a phone with top at 200 the band
    // starts at 240 and the star, 100 high, runs from 200 to 300, so its upper 40 stand out above
    // the band.
    const float bandTop = top + sizes.bandGap;

    // The height stays 0 until the texts and the button below have been laid out.
    auto band = group_->insert(std::make_shared<Rect>(right - left, 0.0f));
    band->fill = DesignTokens::Green100.color();
    band->x = left;
    band->y = bandTop;
    // A darker sheet over the band, invisible at rest and faded in while pressed. It goes in
    // before the texts and the button, so the shade lies under them.
    auto sensor = group_->insert(std::make_shared<Rect>(right - left, 0.0f));
    sensor->fill = DesignTokens::Green100dark20.color();
    sensor->alpha = 0.0f;
    sensor->x = left;
    sensor->y = bandTop;

    // The three layout calls must keep this order: the star gives the left edge of the texts and
    // the button, and the subtitle's bottom gives the button's top.
    const float starRight = layOutStar(sizes, row, top);
    const float textLeft = starRight + sizes.titleLeft;
    const float subtitleBottom = layOutTexts(sizes, textLeft, bandTop + sizes.titleTop);
    const float buttonBottom = layOutButton(sizes, row, textLeft, subtitleBottom + sizes.buttonGap, right - sizes.buttonEnd);

    bandBottom_ = buttonBottom + bandBelowButton;
    // Both rectangles get the same size, so the pressed shade covers the band exactly.
    band->setSize(right - left, bandBottom_ - bandTop);
    sensor->setSize(right - left, bandBottom_ - bandTop);
    group_->insert(star_); // the star stands above the band
    group_->insert(starText_);
    wireTouch(sensor);

    NavigationState& state = app.navigationState();
    const std::string today = dayOfYearText(app.platform().localDate());
    // The day is stored as soon as the timers are set, so a second build on the same day leaves
    // the star as it was laid out, without the animation.
    if (state.animatePriceBannerDay != today) {
        animateStar();
        state.animatePriceBannerDay = today;
    }
}

// Returns the star's right edge.
float PriceBanner::layOutStar(const Sizes& sizes, const PriceBannerRow& row, float top)
{
    const DesignTokens& design = app_.design();
    // On a phone the centre is left2 + 50 - 10, so the right edge returned is left2 + 90. On a
    // tablet the centre is left2 + 75 + 10 and the right edge left2 + 160, and the title then
    // starts 20 further right.
    const float centreX = design.screenPadding.left2 + sizes.star / 2.0f + sizes.starShift;
    const float centreY = top + sizes.star / 2.0f;
    // Kept in a member and not inserted here: the constructor inserts the star after the band, and
    // animateStar needs it later.
    star_ = std::make_shared<Image>(sizes.starFile, sizes.star, sizes.star);
    star_->anchorX = 0.5f;
    star_->anchorY = 0.5f;
    star_->x = centreX;
    star_->y = centreY;
    // Where the star overlaps the band it lies above the sensor, so it must let touches through.
    star_->isHitTestable = false;

    const std::string text = std::string(row.starText[0]) + "\n" + std::string(row.starText[1]) + "\n" +
                             std::string(row.starText[2]);
    starText_ = std::make_shared<Text>(app_.platform().textEngine(), text,
                                       TextStyle{design.myFonts.sansBold, design.fontSize.baseFont}, starTextWidth,
                                       TextAlign::center);
    starText_->color = white;
    starText_->anchorX = 0.5f;
    starText_->anchorY = 0.5f;
    starText_->x = centreX;
    starText_->y = centreY - starTextLift;
    starText_->rotation = starTextRotation;
    starText_->isHitTestable = false;
    return centreX + sizes.star / 2.0f;
}

// The title and the two-line subtitle; returns the subtitle's bottom.
float PriceBanner::layOutTexts(const Sizes& sizes, float left, float top)
{
    const DesignTokens& design = app_.design();
    const auto& engine = app_.platform().textEngine();
    auto title = group_->insert(
        std::make_shared<Text>(engine, "DER ZIERPOKAL", TextStyle{design.myFonts.sansBold, sizes.titleSize}));
    auto subtitle = group_->insert(std::make_shared<Text>(engine,
                                                          joinLines("FÜR ENGAGEMENT GEGEN", "LEBENSMITTELVERSCHWENDUNG"),
                                                          TextStyle{design.myFonts.sansBold, sizes.subtitleSize}));
    title->x = subtitle->x = left;
    title->y = top;
    // The subtitle hangs on the measured height of the title, so a larger title pushes it and
    // everything below it down.
    subtitle->y = top + title->height();
    for (const TextPtr& t : {title, subtitle}) {
        t->color = white;
        t->isHitTestable = false;
    }
    return subtitle->y + subtitle->height();
}

// Returns the button's bottom.
float PriceBanner::layOutButton(const Sizes& sizes, const PriceBannerRow& row, float left, float top, float right)
{
    const DesignTokens& design = app_.design();
    // The button reaches from the texts' left edge to the given right edge; its height follows
    // once its text has been measured.
    auto button = group_->insert(std::make_shared<Rect>(right - left, 0.0f));
    button->fill = row.buttonColor.color();
    button->x = left;
    button->y = top;
    button->isHitTestable = false;
    auto text = group_->insert(std::make_shared<Text>(app_.platform().textEngine(),
                                                      joinLines(row.buttonText[0], row.buttonText[1]),
                                                      TextStyle{design.myFonts.sansRegular, sizes.buttonTextSize}));
    text->color = white;
    text->x = left + sizes.insetLeft;
    text->y = top + sizes.insetTop;
    text->isHitTestable = false;
    // With a text 30 high on a phone, the button is 5 + 30 + 5 = 40 high.
    const float bottom = text->y + text->height() + sizes.insetBottom;
    button->setSize(right - left, bottom - top);

    auto arrow = group_->insert(std::make_shared<Image>("images/icon_list_pfeil_ws12.png", arrowSize, arrowSize));
    // Anchored at its right middle, the arrow ends flush with the button's right edge and is
    // centred in its height.
    arrow->anchorX = 1.0f;
    arrow->anchorY = 0.5f;
    arrow->x = right;
    arrow->y = (top + bottom) / 2.0f;
    arrow->isHitTestable = false;
    return bottom;
}

// The star grows in with a bounce and its text fades in, both 1,500 ms after the
// build. The timers belong to the scene: an unloaded scene's star is not touched.
void PriceBanner::animateStar()
{
    // The starting values are set at once and not in the timer; otherwise the finished star would
    // stand there during the delay and then vanish to grow in.
    star_->alpha = 0.0f;
    star_->xScale = star_->yScale = 0.5f;
    starText_->alpha = 0.0f;
    EventLoop& loop = app_.loop();
    loop.after(
        starDelayMs,
        [this] {
            app_.loop().tween(star_, {.timeMs = starGrowMs, .easing = Easing::outElastic, .alpha = 1.0f,
                                      .xScale = 1.0f, .yScale = 1.0f},
                              owner_);
        },
        owner_);
    // The text has its own, shorter fade: it is complete 1,800 ms after the build, while the star
    // needs until 2,000 ms.
    loop.after(
        starDelayMs, [this] { app_.loop().tween(starText_, {.timeMs = starTextFadeMs, .alpha = 1.0f}, owner_); },
        owner_);
}

void PriceBanner::wireTouch(const RectPtr& sensor)
{
    // Works on the sensor alone: a press fades it to half alpha over the band, and at rest it is
    // invisible again.
    fadingPressTouch(sensor, app_.platform().touches(), app_.loop(), owner_,
                     FadingPress{.pressedAlpha = 0.5f, .restAlpha = 0.0f, .fadeMs = touchFadeMs}, [this] {
                         app_.scenes().switchToScene("M11_zierpokal", SceneTransition::slideForward,
                                                     app_.navigationState().SceneTransitionTime);
                     });
}

} // namespace olv
