#include "recipe/recipe_page.h"

#include "shell/app.h"
#include "shell/database/recipe_rows.h"
#include "shell/touch/page_swipe.h"


namespace olv {
namespace {

SceneOptions recipePageOptions(const RecipePageSource& source, std::string sceneName)
{
    return SceneOptions{
        .NavTitle = "Rezept",
        .BackButtonTarget = "",
        .BackButtonisVisible = true,
        .BackButtonTitle = "",
        .OptionButtonTarget = "",
        .OptionButtonTitle = "",
        .ChapterNr = "",
        .PutintoNavPath = true,
        .SwipeList = source.list,
        .SceneName = std::move(sceneName),
        .detailID = 0,
    };
}

constexpr int64_t swipeMs = 300;
constexpr float blockGap = 20.0f;
constexpr float panelsGap = 30.0f;

const std::string unavailableText = "Dieses Rezept ist nicht verfügbar.";

} // namespace

RecipePage::RecipePage(App& app, const RecipePageSource& source, const std::string& sceneName)
    : Scene(sceneName), app_(app), source_(source), options_(recipePageOptions(source, sceneName)),
      layout_(layoutFor(app.device().isTablet, app.design().buttonHeight.listButtonDist))
{
}

RecipePage::Layout RecipePage::layoutFor(bool isTablet, float listButtonDist)
{
    if (isTablet) {
        return {.imageFolder = "imagestablet/", .plannerIconWidth = 90.0f, .plannerIconHeight = 120.0f,
                .heartSize = 90.0f, .ingredientRowGap = 3.0f, .portionsButtonHeight = std::nullopt};
    }
    return {.imageFolder = "images/", .plannerIconWidth = 60.0f, .plannerIconHeight = 80.0f, .heartSize = 60.0f,
            .ingredientRowGap = listButtonDist, .portionsButtonHeight = 25.0f};
}

void RecipePage::onWillEnter()
{
    NavigationState& state = app_.navigationState();
    options_.NavTitle = recipePageTitle(source_, state);
    options_.detailID = recipePageDetailID(source_, state);
    app_.navigation().updateNavigation(options_);
    uid_ = shownRecipeUid(source_, state);

    content_ = readRecipePageContent(app_.olvDataBase(), uid_);
    if (content_.recipe) {
        // Only brings the stored amounts in line with the stored portions; the page
        // shows amounts of its own, and a failure has been logged by the statement.
        static_cast<void>(scaleRecipeEntries(app_.olvDataBase(), uid_, pageFactor(*content_.recipe)));
    }
    buildPage();
}

void RecipePage::onWillExit()
{
    app_.navigation().updateNavPath(options_);
    hideOverlayListinScene();
}

// Every entry replaces what the last one built, and drops its fades. The scene's
// owner itself stays, so an open question still finds the page it belongs to.
void RecipePage::buildPage()
{
    app_.loop().cancelTweens(owner());
    picker_.reset();
    page_.reset();
    view().removeAll();
    ingredientLabels_.clear();
    portionsLine_.reset();
    headerPlanner_ = headerHeart_ = panelFavorite_ = panelPlanner_ = {};

    if (!content_.recipe) {
        buildUnavailablePage();
        return;
    }
    const bool fresh = content_.recipe->fresh == "1";
    const Color bottom = (fresh ? DesignTokens::Green60 : DesignTokens::Green100).color();
    startFrame(bottom);
    float y = layOutHeader();
    if (content_.chef) {
        y = layOutChef(y);
    }
    y = layOutIngredients(y + blockGap);
    y = layOutSpices(y + blockGap);
    y = layOutSteps(y);
    y = layOutTimeAndGreeting(y + blockGap);
    y = layOutPanels(y + panelsGap);
    if (fresh) {
        y = layOutFreshBand(y);
    }
    page_->advance(y - page_->y());
    finishPage();
    picker_ = std::make_unique<PortionsPicker>(app_, view(), owner(), [this](int n) { choosePortions(n); });
    refreshIngredientLines();
}

// A uid without a recipe (or category) row: the frame and its title with one line
// centred in the page's own background, and the swipe.
void RecipePage::buildUnavailablePage()
{
    const DesignTokens& design = app_.design();
    startFrame(white);
    auto text = page_->content().insert(std::make_shared<Text>(app_.platform().textEngine(), unavailableText,
                                                               TextStyle{design.myFonts.sansRegular,
                                                                         design.fontSize.baseFont},
                                                               design.layoutWidth, TextAlign::center));
    text->x = design.screenPadding.left;
    text->y = design.scrollerLayout.LayoutStart + (design.visibleScreenHeight - text->height()) / 2;
    page_->advance(design.scrollerLayout.LayoutStart + design.visibleScreenHeight - page_->y());
    page_->finish();
}

void RecipePage::startFrame(Color bottomFiller)
{
    NavigationState& state = app_.navigationState();
    SwipeStep step = [this, &state](SwipeDirection direction) { return stepRecipeSource(source_, state, direction); };
    page_.emplace(view(), app_.loop(), app_.platform().touches(), app_.design(), app_.platform().contentArea(),
                  PageScrollerSpec{.background = white,
                                   .topArea = DesignTokens::Green100.color(),
                                   .bottomFiller = bottomFiller,
                                   .listener = pageSwipeTwin(state, app_.scenes(), options_, std::move(step), swipeMs)});
}

// A page shorter than the screen is extended in Green100 before the bottom filler.
void RecipePage::finishPage()
{
    const DesignTokens& design = app_.design();
    const float screenEnd = design.scrollerLayout.LayoutStart + design.visibleScreenHeight;
    if (page_->y() < screenEnd) {
        addRect(0, page_->y(), app_.platform().contentArea().width, screenEnd - page_->y(),
                DesignTokens::Green100.color());
    }
    page_->finish();
}

RectPtr RecipePage::addRect(float x, float y, float width, float height, Color color)
{
    auto rect = page_->content().insert(std::make_shared<Rect>(width, height));
    rect->fill = color;
    rect->x = x;
    rect->y = y;
    return rect;
}

TextPtr RecipePage::addText(const std::string& text, const std::string& font, float size, Color color,
                            float wrapWidth)
{
    auto label = page_->content().insert(
        std::make_shared<Text>(app_.platform().textEngine(), text, TextStyle{font, size}, wrapWidth));
    label->color = color;
    return label;
}

ImagePtr RecipePage::addImage(const std::string& file, float width, float height)
{
    return page_->content().insert(std::make_shared<Image>(file, width, height));
}

} // namespace olv
