/*
 * Keeps what differs between the lexicon's pages and a recipe ingredient's page in one small
 * table, so that one scene can serve both. A scene name leads to a source; the source then decides
 * which entries are read, which navigation field holds the id, and how the title and the covered
 * foods are worded.
 */
#include "knowledge/lexicon_detail_source.h"

#include <array>

namespace olv {
namespace {

using Kind = LexiconDetailSource::Kind;

constexpr std::array<LexiconDetailSource, 2> sources{{
    {Kind::lexicon, "L2_lexikondetail", "L2_lexikondetail2", &NavigationState::lexListLastID},
    {Kind::recipeIngredient, "R4_lexikondetail", "", &NavigationState::recipeLexID},
}};

constexpr std::string_view defaultNavTitle = "Lexikon-Detailseite";
// The recipe pages' initial name: no ingredient named yet.
constexpr std::string_view noIngredientName = "Zutat";

} // namespace

const LexiconDetailSource* lexiconDetailSourceFor(std::string_view sceneName)
{
    for (const LexiconDetailSource& source : sources) {
        // An empty second name means no twin and must not match, or an empty scene name would find
        // the recipe source.
        if (sceneName == source.firstName || (!source.secondName.empty() && sceneName == source.secondName)) {
            return &source;
        }
    }
    return nullptr;
}

const std::vector<LexiconDetailTitle>& sourceEntries(const LexiconDetailSource& source, const LexiconData& data)
{
    return source.kind == Kind::lexicon ? data.lexiconDetailTitle : data.recipeLexiconDetailTitle;
}

std::int64_t repairEntryID(const LexiconDetailSource& source, NavigationState& state, const LexiconData& data)
{
    // Takes the number of entries as the highest id, which fits while the ids run from 1 without
    // gaps.
    const std::int64_t last = source.kind == Kind::lexicon
                                  ? data.walkableCount
                                  : static_cast<std::int64_t>(data.recipeLexiconDetailTitle.size());
    // A reference through the member pointer, so the repair is written back to the state: with 50
    // entries a stored 0 or 51 becomes 7.
    std::int64_t& id = state.*source.entryID;
    if (id < 1 || id > last) {
        id = lexiconFallbackEntryID;
    }
    return id;
}

std::string lexiconDetailNavTitle(const LexiconDetailSource& source, const NavigationState& state,
                                  const LexiconDetailTitle* entry)
{
    if (source.kind == Kind::lexicon) {
        return entry ? entry->entryTitle : std::string(defaultNavTitle);
    }
    const std::string& ingredient = state.recipeLexTitle;
    return ingredient.empty() || ingredient == noIngredientName ? "Lexikon: eine Zutat des Rezepts"
                                                                : "Lexikon: " + ingredient;
}

LexiconEntryPage lexiconDetailPage(const LexiconDetailSource& source, const LexiconDetailTitle& entry,
                                   const LexiconData& data, bool tablet)
{
    if (source.kind == Kind::lexicon) {
        const std::string includes = entry.includes.empty() ? std::string() : "Dazu gehören auch " + entry.includes;
        return lexiconEntryPage(entry, data.lexiconDetailInfo, includes,
                                tablet ? LexiconLineForm::tablet : LexiconLineForm::phone);
    }
    // Unlike the lexicon's, this line ends in a full stop and is left out for a single food: "B,
    // C" gives "Dazu gehören auch B, C." when singleFood is 0.
    const std::string includes = entry.singleFood == 0 && !entry.includes.empty()
                                     ? "Dazu gehören auch " + entry.includes + "."
                                     : std::string();
    return lexiconEntryPage(entry, data.recipeLexiconDetailInfo(), includes, LexiconLineForm::phone);
}

} // namespace olv
