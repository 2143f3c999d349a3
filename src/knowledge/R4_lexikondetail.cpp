/*
 * Shows the storage advice for the entry named by recipeLexID, using the same page layout helpers
 * as the lexicon's own entry page. On entry the ID is brought into range, the title is formed, the
 * navigation is updated and the page is built, in that order. Title and content come from separate
 * fields of the navigation state, so the repair of an ID leaves the ingredient's name in the title
 * untouched.
 */
#include "knowledge/R4_lexikondetail.h"

#include "knowledge/lexicon_data.h"
#include "knowledge/lexicon_entry_page.h"
#include "shell/app.h"

namespace olv {
namespace {

SceneOptions ingredientPageOptions(std::string sceneName)
{
    return SceneOptions{
        .NavTitle = "Lexikon-Detailseite",
        .BackButtonTarget = "",
        .BackButtonisVisible = true,
        .BackButtonTitle = "",
        .OptionButtonTarget = "",
        .OptionButtonTitle = "",
        .ChapterNr = "",
        .PutintoNavPath = true,
        .SwipeList = SwipeListSource::none,
        .SceneName = std::move(sceneName),
    };
}

// The recipe pages' initial name: no ingredient named yet.
constexpr std::string_view noIngredientName = "Zutat";

} // namespace

R4_lexikondetail::R4_lexikondetail(App& app, const std::string& sceneName)
    : Scene(sceneName), app_(app), options_(ingredientPageOptions(sceneName))
{
}

void R4_lexikondetail::onWillEnter()
{
    const int id = repairEntryID();
    const std::string& ingredient = app_.navigationState().recipeLexTitle;
    // Both tests belong to the condition, since ?: binds more loosely than ||. The name \"Tomate\"
    // gives \"Lexikon: Tomate\"; an empty name or the initial one gives the general title.
    options_.NavTitle = ingredient.empty() || ingredient == noIngredientName ? "Lexikon: eine Zutat des Rezepts"
                                                                              : "Lexikon: " + ingredient;
    app_.navigation().updateNavigation(options_);
    buildPage(id);
}

void R4_lexikondetail::onWillExit()
{
    app_.navigation().updateNavPath(options_);
}

// No id, or one outside the entries (the error entry too), shows the exotic fruits.
int R4_lexikondetail::repairEntryID()
{
    // Writes through the reference, so the shared state holds the corrected ID afterwards. The
    // limit is the size of this page's own entry list: with 40 entries, 40 is kept and 41
    // replaced.
    int& id = app_.navigationState().recipeLexID;
    if (id < 1 || id > static_cast<int>(lexicondata().recipeLexiconDetailTitle.size())) {
        id = lexiconFallbackEntryID;
    }
    return id;
}

// Every build replaces the page before it. A touch only scrolls the page.
void R4_lexikondetail::buildPage(int id)
{
    // The scroller is dropped before its view is emptied, and only then is a new one built on that
    // view.
    page_.reset();
    view().removeAll();
    page_ = std::make_unique<PageScroller>(view(), app_.loop(), app_.platform().touches(), app_.design(),
                                           app_.platform().contentArea(), lexiconPageFrame([](const ScrollEvent&) {}));
    const LexiconData& data = lexicondata();
    const LexiconDetailTitle* entry = findLexiconEntry(data.recipeLexiconDetailTitle, id);
    // The page is finished even when there is nothing to lay out.
    if (entry == nullptr) {
        page_->finish();
        return;
    }
    // The line appears only if singleFood is 0 and there are foods to name; the full stop is added
    // here, not taken from the data.
    const std::string includes = entry->singleFood == 0 && !entry->includes.empty()
                                     ? "Dazu gehören auch " + entry->includes + "."
                                     : std::string();
    // Phone lines on tablets too.
    layOutLexiconEntryPage(*page_, app_.design(), app_.platform().textEngine(), app_.platform().contentArea().width,
                           lexiconEntryPage(*entry, data.recipeLexiconDetailInfo(), includes, LexiconLineForm::phone));
}

} // namespace olv
