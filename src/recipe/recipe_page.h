#pragma once

#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/scenes/scene.h"
#include "recipe/portions_picker.h"
#include "recipe/recipe_page_rows.h"
#include "recipe/recipe_page_source.h"
#include "shell/navigation/scene_options.h"
#include "shell/touch/page_scroller.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace olv {

class App;

// The recipe page: one recipe scaled to its chosen portions, with its chef,
// ingredients, spices, steps and time, the planner and favourite toggles, the
// portions picker, links to the lexicon, the favourites and the planner, and a
// swipe through its source's list. One class serves the three sources under both
// twin names; every entry reads the database and builds the page anew.
class RecipePage final : public Scene {
public:
    RecipePage(App& app, const RecipePageSource& source, const std::string& sceneName);

    void onWillEnter() override;
    void onWillExit() override;

    const SceneOptions& options() const { return options_; }
    PortionsPicker* picker() { return picker_.get(); }
    ScrollView* scrollView() { return page_ ? &page_->scrollView() : nullptr; }

    // The page's operations, as its controls run them.
    void refreshIngredientLines();
    void togglePlanner();
    void toggleFavorite();
    void openPortionsPicker();
    void hideOverlayListinScene();
    void choosePortions(int portions);

private:
    // A pair of images (and labels) of which one shows the "on" state.
    struct ToggleLook {
        ImagePtr off;
        ImagePtr on;
        TextPtr label; // panel toggles only
    };

    // Sizes in content units, by device class.
    struct Layout {
        std::string imageFolder;
        float plannerIconWidth;
        float plannerIconHeight;
        float heartSize;
        float ingredientRowGap;
        // none: as high as the ingredients' heading and the portions line, less 10
        std::optional<float> portionsButtonHeight;
    };
    static Layout layoutFor(bool isTablet, float listButtonDist);

    void buildPage();
    void buildUnavailablePage();
    void startFrame(Color bottomFiller);
    float layOutHeader();
    float layOutChef(float bandBottom);
    float layOutIngredients(float top);
    float layOutSpices(float top);
    float layOutSteps(float top);
    float layOutTimeAndGreeting(float top);
    float layOutPanels(float top);
    float layOutTogglePanel(float top, const std::string& title, const std::string& imageStem,
                            const std::string& linkLabel, ToggleLook& look, void (RecipePage::*toggle)(),
                            void (RecipePage::*link)());
    float layOutFreshBand(float top);
    void finishPage();

    RectPtr addRect(float x, float y, float width, float height, Color color);
    TextPtr addText(const std::string& text, const std::string& font, float size, Color color, float wrapWidth = 0);
    ImagePtr addImage(const std::string& file, float width, float height);
    RectPtr addListRow(float top, const std::string& text, float textWrap, bool arrow, bool grows, TextPtr* label);
    void linkToLexicon(const RectPtr& row, std::int64_t lexID, const std::string& title);

    void showPlannerState();
    void showFavoriteState();
    void setPortionsLine();
    void takeOffPlanner();
    void showStoredStateAfterFailedWrite();
    void openLexicon(std::int64_t lexID, const std::string& title);
    void openFavorites();
    void openPlanner();

    App& app_;
    const RecipePageSource& source_;
    SceneOptions options_;
    Layout layout_;
    std::int64_t uid_ = 1;
    RecipePageContent content_;
    std::optional<PageScroller> page_;
    RectPtr headerBand_;
    std::vector<TextPtr> ingredientLabels_;
    TextPtr portionsLine_;
    ToggleLook headerPlanner_;
    ToggleLook headerHeart_;
    ToggleLook panelFavorite_;
    ToggleLook panelPlanner_;
    std::unique_ptr<PortionsPicker> picker_;
};

} // namespace olv
