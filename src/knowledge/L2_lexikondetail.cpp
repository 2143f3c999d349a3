/*
 * Shows the entry named by lexListLastID in the navigation state and lets a swipe move to a
 * neighbour. On entry the ID is brought into range and copied into the scene's own options, and it
 * then decides both title and page. A swipe writes the neighbour's ID back to the same state,
 * where the next scene to enter picks it up.
 */
#include "knowledge/L2_lexikondetail.h"

#include "knowledge/lexicon_data.h"
#include "knowledge/lexicon_entry_page.h"
#include "shell/app.h"

namespace olv {
namespace {

SceneOptions entryPageOptions(std::string sceneName)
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
        .detailID = 0,
    };
}

} // namespace

L2_lexikondetail::L2_lexikondetail(App& app, const std::string& sceneName)
    : Scene(sceneName), app_(app), options_(entryPageOptions(sceneName))
{
}

void L2_lexikondetail::onWillEnter()
{
    const int id = repairEntryID();
    // The ID and the title must be in the options before updateNavigation is given them.
    options_.detailID = id;
    const LexiconDetailTitle* entry = findLexiconEntry(lexicondata().lexiconDetailTitle, id);
    options_.NavTitle = entry ? entry->entryTitle : "Lexikon-Detailseite";
    app_.navigation().updateNavigation(options_);
    buildPage(id);
}

void L2_lexikondetail::onWillExit()
{
    app_.navigation().updateNavPath(options_);
}

// No id, or one outside the entries, shows the exotic fruits.
int L2_lexikondetail::repairEntryID()
{
    // A reference, so the repair also corrects the shared state. With a walkableCount of 40, the
    // IDs 0 and 41 are replaced and 40 is kept.
    int& id = app_.navigationState().lexListLastID;
    if (id < 1 || id > lexicondata().walkableCount) {
        id = lexiconFallbackEntryID;
    }
    return id;
}

// Every build replaces the page before it, so that pages never stack.
void L2_lexikondetail::buildPage(int id)
{
    // The old scroller goes before the view it was built on is emptied and handed to the new one.
    page_.reset();
    view().removeAll();
    NavigationState& state = app_.navigationState();
    page_ = std::make_unique<PageScroller>(
        view(), app_.loop(), app_.platform().touches(), app_.design(), app_.platform().contentArea(),
        lexiconPageFrame(pageSwipeTwin(
            state, app_.scenes(), options_, [this](SwipeDirection direction) { return stepEntry(direction); },
            state.SceneTransitionTime)));
    const LexiconData& data = lexicondata();
    const LexiconDetailTitle* entry = findLexiconEntry(data.lexiconDetailTitle, id);
    // Without an entry the page is still finished, just with no content.
    if (entry == nullptr) {
        page_->finish();
        return;
    }
    // An empty list yields an empty string, so the lead-in never stands alone.
    const std::string includes = entry->includes.empty() ? std::string() : "Dazu gehören auch " + entry->includes;
    const LexiconLineForm form = app_.device().isTablet ? LexiconLineForm::tablet : LexiconLineForm::phone;
    layOutLexiconEntryPage(*page_, app_.design(), app_.platform().textEngine(), app_.platform().contentArea().width,
                           lexiconEntryPage(*entry, data.lexiconDetailInfo, includes, form));
}

bool L2_lexikondetail::stepEntry(SwipeDirection direction)
{
    NavigationState& state = app_.navigationState();
    // Steps from the entry this scene shows, as set on entry; the shared ID is only the fallback.
    const int shown = options_.detailID.value_or(state.lexListLastID);
    const std::optional<int> next = direction == SwipeDirection::forward
                                        ? getNextLexiconContentID(lexicondata(), shown)
                                        : getPrevLexiconContentID(lexicondata(), shown);
    // Without a neighbour the shared ID stays as it was, and false reports that no step was made.
    if (!next) {
        return false;
    }
    state.lexListLastID = *next;
    return true;
}

} // namespace olv
