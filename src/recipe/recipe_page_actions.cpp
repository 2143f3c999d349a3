// What the recipe page's controls do: the toggles, the portions picker, the
// ingredient lines it rewrites, and the links to other scenes.
#include "recipe/recipe_page.h"

#include "recipe/planner_take_off_question.h"
#include "recipe/recipe_page_text.h"
#include "shell/app.h"
#include "shell/database/recipe_rows.h"
#include "shell/text/amount_text.h"

namespace olv {
namespace {

constexpr double lineFadeMs = 100.0;
constexpr float lineFadedAlpha = 0.2f;

// One of a pair of images shows; a panel toggle's label says what a tap will do.
void showToggle(const ImagePtr& off, const ImagePtr& on, const TextPtr& label, bool isOn)
{
    if (off) {
        off->isVisible = !isOn;
    }
    if (on) {
        on->isVisible = isOn;
    }
    if (label) {
        label->setText(isOn ? "ENTFERNEN" : "HINZUFÜGEN");
    }
}

} // namespace

void RecipePage::showPlannerState()
{
    const bool on = content_.recipe && content_.recipe->onplanner == 1;
    showToggle(headerPlanner_.off, headerPlanner_.on, nullptr, on);
    showToggle(panelPlanner_.off, panelPlanner_.on, panelPlanner_.label, on);
}

void RecipePage::showFavoriteState()
{
    const bool on = content_.recipe && content_.recipe->favorite == 1;
    showToggle(headerHeart_.off, headerHeart_.on, nullptr, on);
    showToggle(panelFavorite_.off, panelFavorite_.on, panelFavorite_.label, on);
}

void RecipePage::setPortionsLine()
{
    if (portionsLine_ && content_.recipe) {
        portionsLine_->setText(portionsLineText(content_.recipe->portions));
    }
}

// Every line fades out, takes its new text and fades back in, all at once.
void RecipePage::refreshIngredientLines()
{
    if (!content_.recipe) {
        return;
    }
    const double factor = pageFactor(*content_.recipe);
    EventLoop& loop = app_.loop();
    for (std::size_t i = 0; i < ingredientLabels_.size() && i < content_.ingredients.size(); ++i) {
        std::weak_ptr<Text> weakLabel = ingredientLabels_[i];
        std::string line = ingredientLineText(content_.ingredients[i], factor);
        loop.tween(ingredientLabels_[i],
                   {.timeMs = lineFadeMs,
                    .alpha = lineFadedAlpha,
                    .onComplete =
                        [&loop, &owner = owner(), weakLabel, line = std::move(line)] {
                            if (auto label = weakLabel.lock()) {
                                label->setText(line);
                                loop.tween(label, {.timeMs = lineFadeMs, .alpha = 1.0f}, owner);
                            }
                        }},
                   owner());
    }
}

void RecipePage::togglePlanner()
{
    if (!content_.recipe) {
        return;
    }
    const Database& db = app_.olvDataBase();
    if (content_.recipe->onplanner != 1) {
        content_.recipe->onplanner = 1;
        showPlannerState();
        if (!putRecipeOnPlanner(db, uid_)) {
            showStoredStateAfterFailedWrite();
        }
        return;
    }
    if (countStruckEntries(db, uid_) == 0) {
        takeOffPlanner();
        return;
    }
    // The answer may come after the page is gone: the uid travels by value, and
    // the page is touched only while it lives and still shows that recipe.
    askTakeOffPlanner(app_, [&app = app_, uid = uid_, pageAlive = owner().token(), this] {
        if (!pageAlive.expired() && uid_ == uid && content_.recipe) {
            takeOffPlanner();
        } else if (!takeRecipeOffPlanner(app.olvDataBase(), uid)) {
            app.sayChangeNotStored();
        }
    });
}

void RecipePage::takeOffPlanner()
{
    content_.recipe->onplanner = 0;
    showPlannerState();
    if (!takeRecipeOffPlanner(app_.olvDataBase(), uid_)) {
        showStoredStateAfterFailedWrite();
    }
}

void RecipePage::toggleFavorite()
{
    if (!content_.recipe) {
        return;
    }
    const bool favorite = content_.recipe->favorite != 1;
    content_.recipe->favorite = favorite ? 1 : 0;
    showFavoriteState();
    if (!setRecipeFavorite(app_.olvDataBase(), uid_, favorite)) {
        showStoredStateAfterFailedWrite();
    }
}

void RecipePage::openPortionsPicker()
{
    if (picker_) {
        picker_->open();
    }
}

void RecipePage::hideOverlayListinScene()
{
    if (picker_) {
        picker_->close();
    }
}

void RecipePage::choosePortions(int portions)
{
    if (!content_.recipe || portions <= 0) {
        return;
    }
    if (!setRecipePortions(app_.olvDataBase(), uid_, portions, content_.recipe->persons)) {
        showStoredStateAfterFailedWrite();
        return;
    }
    content_.recipe->portions = portions;
    refreshIngredientLines();
    setPortionsLine();
}

// The toggles, the portions and the amounts go back to what the file holds, and
// the user hears that the change was lost.
void RecipePage::showStoredStateAfterFailedWrite()
{
    if (const auto stored = readRecipePageRow(app_.olvDataBase(), uid_); stored && content_.recipe) {
        const bool portionsChanged = stored->portions != content_.recipe->portions;
        content_.recipe->onplanner = stored->onplanner;
        content_.recipe->favorite = stored->favorite;
        content_.recipe->portions = stored->portions;
        if (portionsChanged) {
            refreshIngredientLines();
            setPortionsLine();
        }
    }
    showPlannerState();
    showFavoriteState();
    app_.sayChangeNotStored();
}

void RecipePage::openLexicon(std::int64_t lexID, const std::string& title)
{
    NavigationState& state = app_.navigationState();
    state.recipeLexID = lexID;
    state.recipeLexTitle = title;
    app_.scenes().switchToScene("R4_lexikondetail", SceneTransition::slideForward, state.SceneTransitionTime);
}

void RecipePage::openFavorites()
{
    app_.scenes().switchToScene("R6_merkliste", SceneTransition::slideForward,
                                app_.navigationState().SceneTransitionTime);
}

void RecipePage::openPlanner()
{
    app_.scenes().switchToScene("P1_planer", SceneTransition::slideForward,
                                app_.navigationState().SceneTransitionTime);
}

} // namespace olv
