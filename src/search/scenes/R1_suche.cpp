/*
 * Runs the search scene. onCreate builds the page from top to bottom, each layout method returning
 * the bottom that the next part starts from, and puts the chooser over it. The slots' contents and
 * the recipe count live in the app's navigation state: a choice or a clear goes through the slot
 * rules together with the calculation, and afterwards the slots and the count are drawn again from
 * that state. buttonTarget tells which of the four slots the chooser is open for, so it is set
 * before the chooser is filled.
 */
#include "search/scenes/R1_suche.h"

#include "search/calculation/search_calculation.h"
#include "search/page/search_lower_page.h"
#include "search/slots/search_slot_rules.h"
#include "shell/app.h"

#include <vector>

namespace olv {
namespace {

SceneOptions searchSceneOptions(std::string sceneName)
{
    return SceneOptions{
        .NavTitle = "Krumlo Rezepte",
        .BackButtonTarget = "",
        .BackButtonisVisible = true,
        .BackButtonTitle = "",
        .OptionButtonTarget = "",
        .OptionButtonTitle = "",
        .ChapterNr = "2",
        .PutintoNavPath = true,
        .SwipeList = SwipeListSource::none,
        .SceneName = std::move(sceneName),
    };
}

// Phone and tablet values of the page.
struct SearchPageLayout {
    float iconSize;
    // The title's and the subtitle's drops are both measured from the place the title has without
    // a drop; see layOutHeader.
    float titleDrop;     // the title's extra drop on tablets
    float subtitleDrop;  // the subtitle's
    float headerBottom;  // below the subtitle
    // Between one ingredient slot and the next.
    float slotGap;
    const char* iconFile;
};

SearchPageLayout searchPageLayout(bool tablet)
{
    if (tablet) {
        return {.iconSize = 100.0f,
                .titleDrop = 30.0f,
                .subtitleDrop = 40.0f,
                .headerBottom = 40.0f,
                .slotGap = 3.0f,
                .iconFile = "imagestablet/icon_titel_suche.png"};
    }
    return {.iconSize = 60.0f,
            .titleDrop = 0.0f,
            .subtitleDrop = 0.0f,
            .headerBottom = 10.0f,
            .slotGap = 2.0f,
            .iconFile = "images/icon_titel_suche.png"};
}

constexpr float headingGap = 15.0f;    // above a heading
constexpr float belowHeading = 6.0f;
constexpr float afterCategory = 15.0f; // between the category slot and the result button (or AUSWAHL)
constexpr float titleIconGap = 10.0f;  // between the title's wrap width and the icon
constexpr float titleRise = 5.0f;      // the title's top above the content start
constexpr float subtitleGap = 5.0f;

} // namespace

// Only stores what it is given; the page's parts do not exist before onCreate. The scene's name
// also goes into the navigation options.
R1_suche::R1_suche(App& app, const std::string& name, std::shared_ptr<SearchCalculation> searchcalculation)
    : Scene(name), app_(app), searchcalculation_(std::move(searchcalculation)), options_(searchSceneOptions(name))
{
}

// Defined here because a unique_ptr can delete only a complete type, and the types of the page's
// parts are complete at this point.
R1_suche::~R1_suche() = default;

void R1_suche::onCreate()
{
    const DesignTokens& design = app_.design();
    // Comes first, since all the layout methods insert into the scroller's content.
    pageScroller_.emplace(view(), app_.loop(), app_.platform().touches(), design, app_.platform().contentArea(),
                          PageScrollerSpec{.background = white,
                                           .topArea = DesignTokens::Green100.color(),
                                           .bottomFiller = white,
                                           .friction = 0.95f});
    float y = layOutHeader();
    y = layOutHeading("ZUTATEN", y + headingGap);
    y = layOutSlots(y + belowHeading);
    y += afterCategory;
    // Only tablets have a heading above the result button; on a phone the button follows the
    // category slot directly.
    if (app_.device().isTablet) {
        y = layOutHeading("AUSWAHL", y) + belowHeading;
    }
    resultButton_ = std::make_unique<ResultButton>(app_, owner(), [this] { onTouchShowResultButton(); });
    resultButton_->group()->x = design.screenPadding.left;
    resultButton_->group()->y = y;
    pageScroller_->content().insert(resultButton_->group());

    // The queries must run before the two draw calls, which only read the navigation state.
    // showResultCount also gives the button's word its place.
    runSearchQueries(*searchcalculation_);
    drawSearchSlots();
    showResultCount();

    lowerPage_ = std::make_unique<SearchLowerPage>(app_, owner(), *pageScroller_);
    // The lower page starts at the result button's bottom, so it can be built only after the
    // button has been placed.
    lowerPage_->build(y + resultButton_->height());

    searchChooser_ = std::make_unique<SearchChooser>(
        app_, owner(), [this](std::int64_t uid, const std::string& title) { chooseSearchEntry(uid, title); });
    // Inserted into the view after the page and not into the scrolled content, so the chooser lies
    // over the page and does not scroll with it.
    view().insert(searchChooser_->group());
}

float R1_suche::layOutHeader()
{
    const DesignTokens& design = app_.design();
    const SearchPageLayout layout = searchPageLayout(app_.device().isTablet);
    const float width = app_.platform().contentArea().width;
    const auto& engine = app_.platform().textEngine();
    Group& content = pageScroller_->content();

    // Inserted first so that the title, the subtitle and the icon lie over it; its height is set
    // when the subtitle's bottom is known.
    auto header = content.insert(std::make_shared<Rect>(width, 0.0f));
    header->fill = DesignTokens::Green100.color();
    header->y = design.scrollerLayout.LayoutStart;

    // The wrap width leaves room for the icon: on a phone 60 + 10 less than the layout width, on a
    // tablet 100 + 10 less.
    auto title = content.insert(std::make_shared<Text>(engine, "Rezepte finden",
                                                       TextStyle{design.myFonts.serifRegular, design.fontSize.screenTitle},
                                                       design.layoutWidth - layout.iconSize - titleIconGap));
    title->color = white;
    title->x = design.screenPadding.left;
    title->y = design.scrollerLayout.ContentStart - titleRise + layout.titleDrop;

    auto subtitle = content.insert(std::make_shared<Text>(
        engine, "Lebensmittelreste auswählen:", TextStyle{design.myFonts.sansBold, design.fontSize.recipeCatTitle}));
    subtitle->color = white;
    subtitle->x = design.screenPadding.left;
    // The title's own drop is taken out before the subtitle's is added, so the two do not add up.
    // On a tablet the subtitle stands 5 + 40 - 30 = 15 below the title, on a phone 5.
    subtitle->y = title->y - layout.titleDrop + title->height() + subtitleGap + layout.subtitleDrop;

    const float bottom = subtitle->y + subtitle->height() + layout.headerBottom;
    header->setSize(width, bottom - header->y);

    auto icon = content.insert(std::make_shared<Image>(layout.iconFile, layout.iconSize, layout.iconSize));
    icon->anchorX = 1.0f;
    icon->anchorY = 0.5f;
    // Anchored at its right middle, the icon touches the content's right edge and is centred in
    // the header's final height, so it has to come after setSize.
    icon->x = width;
    icon->y = header->y + header->height() / 2.0f;
    return bottom;
}

float R1_suche::layOutHeading(const char* text, float top)
{
    const DesignTokens& design = app_.design();
    auto heading = pageScroller_->content().insert(std::make_shared<Text>(
        app_.platform().textEngine(), text, TextStyle{design.myFonts.sansBold, design.fontSize.recipeCatTitle}));
    heading->color = DesignTokens::DarkGreen100.color();
    heading->x = design.screenPadding.left;
    heading->y = top;
    return top + heading->height();
}

// The three ingredient slots one under the other, then KATEGORIE and the category
// slot. Returns the category slot's bottom.
float R1_suche::layOutSlots(float top)
{
    const DesignTokens& design = app_.design();
    const float gap = searchPageLayout(app_.device().isTablet).slotGap;
    float y = top;
    // k is the slot number that the slot rules and buttonTarget use, 1 to 3 for ingredients and 4
    // for the category; the array counts from 0, hence k - 1.
    for (int k = 1; k <= 4; ++k) {
        const bool category = k == 4;
        // k and category are captured by value, because the actions run long after the loop has
        // ended.
        SearchSlotView::Actions actions{
            .openChooser = [this, k] { openSlotChooser(k); },
            .clear = [this, k, category] { category ? onCatClearTouch() : onIngredClearTouch(k); },
        };
        auto& view = slots_[static_cast<std::size_t>(k - 1)];
        view = std::make_unique<SearchSlotView>(app_, owner(), category, std::move(actions));
        if (category) {
            // The third slot's gap is already in y, so on a phone the heading stands 2 + 15 = 17
            // below that slot.
            y = layOutHeading("KATEGORIE", y + headingGap) + belowHeading;
        }
        view->group()->x = design.screenPadding.left;
        view->group()->y = y;
        pageScroller_->content().insert(view->group());
        // No gap is added after the category slot, so the value returned is its exact bottom;
        // onCreate adds its own distance.
        y += view->height() + (category ? 0.0f : gap);
    }
    return y;
}

void R1_suche::onWillEnter()
{
    NavigationState& state = app_.navigationState();
    app_.navigation().updateNavigation(options_);
    state.scrollMemoDist["R2"] = 0;
    // Needed at each entry: the lower page's new recipes button may have put its own list into the
    // state, and this brings back the result of the search.
    searchcalculation_->getRecipeList();
    // After an update the slots and the count are still those drawn from the old data, so the
    // queries run again and both are redrawn. Resetting the flag keeps later entries from
    // repeating this.
    if (state.updateJustLoaded) {
        runSearchQueries(*searchcalculation_);
        drawSearchSlots();
        showResultCount();
        state.updateJustLoaded = false;
    }
}

// Unloads the title scene and an old result list once this scene is shown. Either may not be
// loaded, for instance when the search was entered another way, so each is checked first.
void R1_suche::onDidEnter()
{
    SceneManager& scenes = app_.scenes();
    for (const char* name : {"T_titel", "R2_rezepteliste"}) {
        if (scenes.isSceneLoaded(name)) {
            scenes.unloadScene(name);
        }
    }
}

void R1_suche::onWillExit()
{
    app_.navigation().updateNavPath(options_);
    // A chooser left open would otherwise still cover the page when the scene is entered again.
    searchChooser_->close();
}

void R1_suche::openSlotChooser(int k)
{
    // Must be set before fillSearchChooser, which reads it to pick the categories or the
    // ingredients.
    app_.navigationState().buttonTarget = k;
    fillSearchChooser();
    searchChooser_->show();
}

// Turns the choices of the slot in buttonTarget into the chooser's entries. It runs at each
// opening, so the chooser follows the lists currently in the navigation state.
void R1_suche::fillSearchChooser()
{
    const NavigationState& state = app_.navigationState();
    std::vector<SearchChooser::Entry> entries;
    if (state.buttonTarget == 4) {
        for (const CategoryChoice& c : state.searchCatList) {
            entries.push_back({c.uid, c.title});
        }
    } else {
        for (const IngredientChoice& c : state.searchIngredList) {
            entries.push_back({c.uid, c.title_pl});
        }
    }
    searchChooser_->fill(std::move(entries));
}

void R1_suche::chooseSearchEntry(std::int64_t uid, const std::string& title)
{
    // The qualifier is needed: inside the class the plain name finds this method, which hides the
    // free function of the same name. The function changes the state, so the redraws below have to
    // follow it.
    olv::chooseSearchEntry(app_.navigationState(), *searchcalculation_, uid, title);
    drawSearchSlots();
    showResultCount();
    searchChooser_->close();
}

// Like a choice, a clear first changes the state through the slot rules and then redraws the slots
// and the count.
void R1_suche::onIngredClearTouch(int k)
{
    clearIngredientSlot(app_.navigationState(), *searchcalculation_, k);
    drawSearchSlots();
    showResultCount();
}

void R1_suche::onCatClearTouch()
{
    clearCategorySlot(app_.navigationState(), *searchcalculation_);
    drawSearchSlots();
    showResultCount();
}

// Row i belongs to slot i + 1, so the rows must hold an entry for each slot and keep the slots'
// order.
void R1_suche::drawSearchSlots()
{
    const SearchButtonParams& rows = app_.navigationState().searchButtonParams;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i]->draw(rows[i]);
    }
}

void R1_suche::showResultCount()
{
    resultButton_->showResultCount(app_.navigationState().searchRecipeAmount);
}

// More than one recipe opens the list, exactly one its page; without a recipe the
// button does nothing, since there is no recipe of the search to show.
void R1_suche::onTouchShowResultButton()
{
    const NavigationState& state = app_.navigationState();
    if (state.searchRecipeAmount < 1) {
        return;
    }
    // A result of 1 skips the list. The count is read at the moment of the touch, so it matches
    // the last query.
    const char* target = state.searchRecipeAmount > 1 ? "R2_rezepteliste" : "R3_rezept";
    app_.scenes().switchToScene(target, SceneTransition::slideForward, state.SceneTransitionTime);
}

} // namespace olv
