/*
 * Checks how a scene name is matched to the source its lexicon page reads from, and how an id that
 * the source can't show is repaired. A source carries a kind and a pointer to the state field
 * holding its entry id, so the same code serves both pages. The repair returns the id to show and
 * also writes it back into that field.
 */
#include "knowledge/lexicon_detail_source.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

using Kind = LexiconDetailSource::Kind;

TEST(LexiconDetailSource, EachNameFindsItsSource)
{
    struct Case {
        const char* name;
        std::optional<Kind> kind;
    };
    const Case cases[] = {
        {"L2_lexikondetail", Kind::lexicon},
        {"L2_lexikondetail2", Kind::lexicon},
        {"R4_lexikondetail", Kind::recipeIngredient},
        {"R4_lexikondetail2", std::nullopt},
        {"", std::nullopt},
        {"L1_lexikonstart", std::nullopt},
    };
    for (const Case& c : cases) {
        const LexiconDetailSource* source = lexiconDetailSourceFor(c.name);
        // A null pointer stands for a name without a source. This check comes first so that the
        // kind is read only when there is a source.
        EXPECT_EQ(source != nullptr, c.kind.has_value()) << c.name;
        if (source != nullptr && c.kind) {
            EXPECT_EQ(source->kind, *c.kind) << c.name;
        }
    }
}

TEST(LexiconDetailSource, AnIdOutsideTheSourcesEntriesBecomesTheFallbackInTheState)
{
    // Built by hand with different lengths, so that each source's own limit shows: the lexicon
    // pages stop at `walkableCount`, 3, while the ingredient page accepts ids up to the size of
    // its own list, 5.
    LexiconData data;
    data.walkableCount = 3;
    data.lexiconDetailTitle.resize(4);       // three to walk and the error entry
    data.recipeLexiconDetailTitle.resize(5); // its own reading, one longer here
    struct Case {
        const char* name;
        int stored;
        int shown;
    };
    const Case cases[] = {
        {"L2_lexikondetail", 3, 3},
        {"L2_lexikondetail", 4, lexiconFallbackEntryID}, // the error entry is not walked
        {"L2_lexikondetail", 0, lexiconFallbackEntryID},
        {"R4_lexikondetail", 5, 5},
        {"R4_lexikondetail", 6, lexiconFallbackEntryID},
        {"R4_lexikondetail", -1, lexiconFallbackEntryID},
    };
    for (const Case& c : cases) {
        const LexiconDetailSource& source = *lexiconDetailSourceFor(c.name);
        NavigationState state(320);
        // `entryID` is a pointer to a member, so this line writes whichever state field the source
        // under test uses.
        state.*source.entryID = c.stored;
        EXPECT_EQ(repairEntryID(source, state, data), c.shown) << c.name << " " << c.stored;
        EXPECT_EQ(state.*source.entryID, c.shown) << c.name << " " << c.stored;
    }
}

} // namespace
} // namespace olv
