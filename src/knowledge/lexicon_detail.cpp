/*
 * Shows one lexicon entry as a page and, for the lexicon, walks to its neighbours by swipe. On
 * entry the stored id is repaired, then title and page are made from the entry it names; on
 * leaving, the same options go into the navigation path. A swipe doesn't redraw this page: it
 * stores the neighbour's id in the navigation state, where the next lexicon scene reads it on
 * entry.
 */
#include "knowledge/lexicon_detail.h"

#include "knowledge/lexicon_data.h"
#include "knowledge/lexicon_entry_page.h"
#include "shell/app.h"

namespace olv {
namespace {

using Kind = LexiconDetailSource::Kind;

SceneOptions entryPageOptions(const LexiconDetailSource& source, std::string sceneName)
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
        // The lexicon's history entries record the entry shown; the ingredient page's none.
        .detailID = source.kind == Kind::lexicon ? std::optional<std::int64_t>(0) : std::nullopt,
    };
}

// Registered only under the names of the table.
const LexiconDetailSource& sourceOf(const std::string& sceneName)
{
    const LexiconDetailSource* source = lexiconDetailSourceFor(sceneName);
    return source != nullptr ? *source : *lexiconDetailSourceFor("L2_lexikondetail");
}

} // namespace

// options_ is made from source_, so source_ must stay declared before it in the class.
LexiconDetail::LexiconDetail(App& app, const std::string& sceneName)
    : Scene(sceneName), app_(app), source_(sourceOf(sceneName)), options_(entryPageOptions(source_, sceneName))
{
}

void LexiconDetail::onWillEnter()
{
    NavigationState& state = app_.navigationState();
    // Comes first, as the title, the history entry and the page are all taken from the repaired
    // id.
    const std::int64_t id = repairEntryID(source_, state, lexicondata());
    if (source_.kind == Kind::lexicon) {
        options_.detailID = id;
    }
    options_.NavTitle =
        lexiconDetailNavTitle(source_, state, findLexiconEntry(sourceEntries(source_, lexicondata()), id));
    app_.navigation().updateNavigation(options_);
    buildPage(id);
}

void LexiconDetail::onWillExit()
{
    app_.navigation().updateNavPath(options_);
}

// Every build replaces the page before it, so that pages never stack.
void LexiconDetail::buildPage(std::int64_t id)
{
    // The old scroller goes before the view it was built on is emptied.
    page_.reset();
    view().removeAll();
    page_ = std::make_unique<PageScroller>(view(), app_.loop(), app_.platform().touches(), app_.design(),
                                           app_.platform().contentArea(), lexiconPageFrame(pageListener()));
    const LexiconData& data = lexicondata();
    const LexiconDetailTitle* entry = findLexiconEntry(sourceEntries(source_, data), id);
    // Without an entry the page is still finished, just with no content.
    if (entry == nullptr) {
        page_->finish();
        return;
    }
    layOutLexiconEntryPage(*page_, app_.design(), app_.platform().textEngine(), app_.platform().contentArea().width,
                           lexiconDetailPage(source_, *entry, data, app_.device().isTablet));
}

ScrollView::Listener LexiconDetail::pageListener()
{
    // The recipe ingredient's page has no neighbours to walk to, so its listener ignores the
    // scroll events.
    if (source_.kind != Kind::lexicon) {
        return [](const ScrollEvent&) {};
    }
    NavigationState& state = app_.navigationState();
    return pageSwipeTwin(
        state, app_.scenes(), options_, [this](SwipeDirection direction) { return stepEntry(direction); },
        state.SceneTransitionTime);
}

bool LexiconDetail::stepEntry(SwipeDirection direction)
{
    NavigationState& state = app_.navigationState();
    // Steps from the id this page shows, not from the stored one that a step changes, so a second
    // call before leaving gives the same neighbour instead of one further on.
    const std::int64_t shown = options_.detailID.value_or(state.lexListLastID);
    const std::optional<std::int64_t> next = direction == SwipeDirection::forward
                                        ? getNextLexiconContentID(lexicondata(), shown)
                                        : getPrevLexiconContentID(lexicondata(), shown);
    if (!next) {
        return false;
    }
    state.lexListLastID = *next;
    return true;
}

} // namespace olv
