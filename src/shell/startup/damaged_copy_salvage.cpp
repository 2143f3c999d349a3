/*
 * Moves user data from a damaged database file into the live one in three stages: read each part
 * into memory, write all parts in one transaction, then count what the live database holds. One
 * failed read does not stop the others, whereas the writes stop at the first failure. A result
 * with carried false comes back when the file does not open, no part can be read or the write
 * fails, and the alert text depends on that flag.
 */
#include "shell/startup/damaged_copy_salvage.h"

#include "shell/database/transaction.h"
#include "shell/update/user_state.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace olv {

namespace {

struct ReadableState {
    std::vector<PlannerRecipe> plannerRecipes;
    std::vector<PlannerLine> plannerLines;
    std::vector<PlannerLine> ownEntries;
    std::vector<SqlValue> favorites;
    // Tells a part that was read but is empty from one that could not be read: a readable table
    // without rows still sets it, and the salvage goes on with empty lists.
    bool anythingRead = false;
};

bool isPlannerRecipe(const std::vector<PlannerRecipe>& recipes, const SqlValue& uid)
{
    return std::any_of(recipes.begin(), recipes.end(),
                       [&uid](const PlannerRecipe& r) { return r.uid.storage() == uid.storage(); });
}

ReadableState readWhatIsReadable(const Database& damaged)
{
    const auto recipes = readPlannerRecipesToCarry(damaged);
    const auto lines = readPlannerLinesToCarry(damaged);
    const auto own = readOwnEntriesToCarry(damaged);
    const auto favorites = readFavoritesToCarry(damaged);

    ReadableState state;
    state.anythingRead = recipes || lines || own || favorites;
    // The recipe list is also the filter for the lines, so both lists stay empty when either read
    // failed, even if the other one succeeded.
    if (recipes && lines) {
        state.plannerRecipes = *recipes;
        for (const PlannerLine& line : *lines) {
            if (isPlannerRecipe(*recipes, line.recipe)) {
                state.plannerLines.push_back(line);
            }
        }
    }
    state.ownEntries = own.value_or(std::vector<PlannerLine>{});
    state.favorites = favorites.value_or(std::vector<SqlValue>{});
    return state;
}

bool carryInto(const Database& live, const ReadableState& state)
{
    Transaction transaction(live);
    // The chain stops at the first step that fails, so commit is reached only after all four
    // writes have succeeded. Recipes go in before the lines that refer to them.
    return transaction.begun() && carryPlannerRecipes(live, state.plannerRecipes) &&
           carryPlannerLines(live, state.plannerLines) && carryOwnEntries(live, state.ownEntries) &&
           carryFavorites(live, state.favorites) && transaction.commit();
}

} // namespace

SalvagedUserState salvageDamagedCopy(const std::filesystem::path& damaged, const Database& live)
{
    // The damaged file is read as a file from outside: nothing in its schema runs.
    const auto source = Database::open(damaged, OpenMode::untrustedFile);
    if (!source) {
        return {};
    }
    const ReadableState state = readWhatIsReadable(*source);
    if (!state.anythingRead) {
        return {};
    }
    if (!carryInto(live, state)) {
        std::fprintf(stderr, "olvapp: what the damaged recipe database held could not be stored\n");
        return {};
    }
    // Queried from live after the commit, not taken from the sizes of the lists read; all three
    // can be 0 although carried is true.
    return {
        .carried = true,
        .favorites = live.count("SELECT COUNT(uid) FROM olvapp_recipe WHERE favorite = 1"),
        .plannerRecipes = live.count("SELECT COUNT(uid) FROM olvapp_recipe WHERE onplanner = 1"),
        .ownEntries = live.count("SELECT COUNT(uid) FROM olvapp_ingrediententry WHERE recipe = 0"),
    };
}

std::string damagedCopyAlertMessage(const SalvagedUserState& salvaged)
{
    if (!salvaged.carried) {
        return "Die gespeicherten Daten waren beschädigt und konnten nicht übernommen werden.";
    }
    return "Die gespeicherten Daten waren beschädigt. Übernommen: " + std::to_string(salvaged.favorites) +
           " Lieblingsrezepte, " + std::to_string(salvaged.plannerRecipes) + " Rezepte der Planerliste, " +
           std::to_string(salvaged.ownEntries) + " eigene Zutaten.";
}

} // namespace olv
