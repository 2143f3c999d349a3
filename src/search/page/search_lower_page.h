#pragma once

#include "platform/display/group.h"
#include "platform/display/shapes.h"
#include "search/page/price_banner.h"

#include <functional>
#include <memory>

namespace olv {

class App;
class Owner;
class PageScroller;

// Below the search's result button: the prize banner while the schedule shows it,
// and the light panel with the boxes of the chefs, the new recipes (only when the
// last update brought any) and the recipe suggestion. Built once with the page.
class SearchLowerPage {
public:
    SearchLowerPage(App& app, const Owner& owner, PageScroller& page);

    // Adds the banner and the panel below `resultButtonBottom` and closes the page:
    // a short page moves both down to the screen's foot.
    void build(float resultButtonBottom);

    const PriceBanner* banner() const { return banner_.get(); }
    const Group& panel() const { return *panel_; }

private:
    struct Sizes;
    float layOutBox(const Sizes& sizes, float top, const char* heading, const std::string& text,
                    const std::string& label, const char* iconFile, float iconSize, bool suggestion,
                    std::function<void()> action);
    void wireButton(const RectPtr& face, float restAlpha, std::function<void()> action);
    void showFreshRecipes();
    void suggestRecipe();
    void closePage(float panelBottom);

    App& app_;
    const Owner& owner_;
    PageScroller& page_;
    std::unique_ptr<PriceBanner> banner_;
    GroupPtr panel_;
    RectPtr panelRect_;
};

} // namespace olv
