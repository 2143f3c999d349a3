#pragma once

#include "knowledge/lexicon_data.h"
#include "knowledge/lexicon_entry_page.h"
#include "shell/navigation/navigation_state.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace olv {

// Which entries a lexicon entry page reads and the navigation-state field that names
// its entry. The one entry page serves the lexicon (under two twin names, walked by
// swipes) and a recipe ingredient's storage advice (one name, no swipe).
struct LexiconDetailSource {
    enum class Kind { lexicon, recipeIngredient };

    Kind kind;
    std::string_view firstName;
    std::string_view secondName; // empty: no twin
    std::int64_t NavigationState::*entryID;
};

// The source of one of the entry page names; none for any other name.
const LexiconDetailSource* lexiconDetailSourceFor(std::string_view sceneName);

// The entries the page reads its entry from.
const std::vector<LexiconDetailTitle>& sourceEntries(const LexiconDetailSource& source, const LexiconData& data);

// The id the page shows: the stored one, but no id or one outside the source's
// entries (for the lexicon, beyond the walk) is replaced by the fallback entry, also
// in the navigation state.
std::int64_t repairEntryID(const LexiconDetailSource& source, NavigationState& state, const LexiconData& data);

// The navigation-bar title: the entry's own, or the recipe ingredient's name.
std::string lexiconDetailNavTitle(const LexiconDetailSource& source, const NavigationState& state,
                                  const LexiconDetailTitle* entry);

// What the page shows of `entry`. The recipe ingredient's page keeps the phone's
// lines on tablets too.
LexiconEntryPage lexiconDetailPage(const LexiconDetailSource& source, const LexiconDetailTitle& entry,
                                   const LexiconData& data, bool tablet);

} // namespace olv
