#pragma once

#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "search/page/price_banner_schedule.h"

namespace olv {

class App;
class Owner;

// The banner for the initiative's prize: a green band with the star standing out
// above it, the title, the subtitle and a button with the row's texts. Released,
// it opens the prize page.
class PriceBanner {
public:
    static constexpr int64_t starDelayMs = 1500;
    static constexpr double starGrowMs = 500.0;
    static constexpr double starTextFadeMs = 300.0;

    // Builds the banner from `top` (the banner's start) in the given row; the star
    // plays when today's day of the year differs from animatePriceBannerDay.
    PriceBanner(App& app, const Owner& owner, const PriceBannerRow& row, float top);

    const GroupPtr& group() const { return group_; }
    // The bottom of the green band, in the page's coordinates (before any move).
    float bandBottom() const { return bandBottom_; }
    const Image& star() const { return *star_; }
    const Text& starText() const { return *starText_; }

private:
    struct Sizes;
    static Sizes sizesFor(bool isTablet);
    float layOutStar(const Sizes& sizes, const PriceBannerRow& row, float top);
    float layOutTexts(const Sizes& sizes, float left, float top);
    float layOutButton(const Sizes& sizes, const PriceBannerRow& row, float left, float top, float right);
    void animateStar();
    void wireTouch(const RectPtr& sensor);

    App& app_;
    const Owner& owner_;
    GroupPtr group_;
    ImagePtr star_;
    TextPtr starText_;
    float bandBottom_ = 0.0f;
};

} // namespace olv
