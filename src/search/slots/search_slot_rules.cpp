/*
 * Keeps the four search slots in step with what is chosen and what is left to choose. A choice or
 * a clearing first changes the slots in the navigation state, then runs the queries, and the
 * counts read from that state afterwards decide whether further slots open or become fixed. Slots
 * 1 to 3 hold ingredients and close up to the left when one is cleared; slot 4 holds the category.
 * A uid of 0 stands for a slot without an entry.
 */
#include "search/slots/search_slot_rules.h"

#include "search/calculation/search_query_layer.h"
#include "shell/navigation/navigation_state.h"

#include <utility>

namespace olv {
namespace {

SearchSlot& slot(SearchButtonParams& slots, int k)
{
    // k counts from 1, so slot 4 lies at index 3. It must be 1 to 4: a k of 0 would wrap to a huge
    // index.
    return slots[static_cast<std::size_t>(k - 1)];
}

SearchSlot openSlot(std::string_view label = openSlotLabel)
{
    return {SlotState::open, 0, std::string(label)};
}

SearchSlot deactivatedSlot(std::string_view label)
{
    return {SlotState::deactivated, 0, std::string(label)};
}

SearchSlot fixedSlot()
{
    return {SlotState::fixed, 0, std::string(fixedSlotLabel)};
}

bool is(const SearchSlot& s, SlotState state)
{
    return s.state == state;
}

void resetIngredientSlots(SearchButtonParams& slots)
{
    SearchButtonParams initial = initialSearchButtonParams();
    // Slot 4 is left out, so each caller decides for itself what becomes of the category.
    for (int k = 1; k <= 3; ++k) {
        slot(slots, k) = std::move(slot(initial, k));
    }
}

bool severalLeft(const NavigationState& state)
{
    // Both counts must exceed 1: with 5 recipes but a single ingredient left there is nothing more
    // to narrow down.
    return state.searchRecipeAmount > 1 && state.searchIngredAmount > 1;
}

// Clearing slot 1 (k = 1): the later ingredients move up, first match wins.
void clearFirstIngredient(SearchButtonParams& slots)
{
    SearchSlot& second = slot(slots, 2);
    SearchSlot& third = slot(slots, 3);
    SearchSlot& category = slot(slots, 4);
    if (!is(second, SlotState::chosen)) {
        // Without a second ingredient a chosen category can stand alone as the search and stays.
        // In any other state it is opened.
        const bool keepCategory = is(category, SlotState::chosen);
        resetIngredientSlots(slots);
        if (!keepCategory) {
            category = openSlot();
        }
        return;
    }
    if (is(third, SlotState::chosen)) {
        // The order matters: with A, B, C the first move gives B, open, C and the second B, C,
        // open. The other way round, C would overwrite B.
        moveSearchSlot(slots, 2, 1);
        moveSearchSlot(slots, 3, 2);
        // The move left slot 3 with the general open label, so its own label is put back.
        third.label = thirdSlotLabel;
    } else {
        moveSearchSlot(slots, 2, 1);
        second.label = secondSlotLabel;
        third = deactivatedSlot(thirdSlotLabel);
    }
    category = openSlot();
}

} // namespace

void runSearchQueries(SearchQueryLayer& queries)
{
    queries.getSearchPattern();
    queries.getRecipeList();
    queries.getIngredChoiceList();
    queries.getCatChoiceList();
}

void moveSearchSlot(SearchButtonParams& slots, int from, int to)
{
    // Copies state, uid and label, then opens the source. from and to must differ, or the entry
    // would be lost.
    slot(slots, to) = slot(slots, from);
    slot(slots, from) = openSlot();
}

void autoAdjustSlots(NavigationState& state)
{
    SearchButtonParams& slots = state.searchButtonParams;
    const int target = state.buttonTarget;
    // Reads the counts of the last queries, so runSearchQueries must come first. While there is
    // still a choice, filling slot 1 opens slot 2 and filling slot 2 opens slot 3.
    if (severalLeft(state)) {
        if (target == 1) {
            slot(slots, 2) = openSlot();
        } else if (target == 2) {
            slot(slots, 3) = openSlot();
        }
    } else {
        // Once nothing is left to narrow down, the empty ingredient slots at the end become fixed:
        // with only slot 1 chosen, 2 and 3; with only a category chosen, all three.
        const bool firstEmpty = slot(slots, 1).uid == 0;
        const bool secondEmpty = slot(slots, 2).uid == 0;
        const bool thirdEmpty = slot(slots, 3).uid == 0;
        if (firstEmpty && secondEmpty && thirdEmpty) {
            slot(slots, 1) = slot(slots, 2) = slot(slots, 3) = fixedSlot();
        } else if (secondEmpty && thirdEmpty) {
            slot(slots, 2) = slot(slots, 3) = fixedSlot();
        } else if (thirdEmpty) {
            slot(slots, 3) = fixedSlot();
        }
    }
    SearchSlot& category = slot(slots, 4);
    // A single remaining category is filled in as fixed, but not right after a choice in slot 4
    // and only over an open slot. The test for an empty list protects front().
    if (state.searchCatAmount == 1 && target != 4 && is(category, SlotState::open) && !state.searchCatList.empty()) {
        category = {SlotState::fixed, state.searchCatList.items().front().uid, state.searchCatTitle};
    }
}

void chooseSearchEntry(NavigationState& state, SearchQueryLayer& queries, std::int64_t uid, std::string title)
{
    // Returns before slot() could index outside the array; slots and queries stay untouched.
    if (state.buttonTarget < 1 || state.buttonTarget > 4) {
        return;
    }
    slot(state.searchButtonParams, state.buttonTarget) = {SlotState::chosen, uid, std::move(title)};
    runSearchQueries(queries);
    autoAdjustSlots(state);
}

void clearIngredientSlot(NavigationState& state, SearchQueryLayer& queries, int k)
{
    if (k < 1 || k > 3) {
        return;
    }
    SearchButtonParams& slots = state.searchButtonParams;
    state.buttonTarget = k;
    slot(slots, k) = openSlot();
    if (k == 1) {
        clearFirstIngredient(slots);
    } else {
        if (k == 2) {
            // With A, B, C, clearing B moves C up and gives A, C, open. Without a third
            // ingredient, slot 3 is deactivated until slot 2 is filled again.
            if (is(slot(slots, 3), SlotState::chosen)) {
                moveSearchSlot(slots, 3, 2);
            } else {
                slot(slots, 3) = deactivatedSlot(thirdSlotLabel);
            }
        }
        // Clearing slot 2 or 3 gives up the category even if it was chosen; only the path for slot
        // 1 can keep it.
        slot(slots, 4) = openSlot();
    }
    runSearchQueries(queries);
}

void clearCategorySlot(NavigationState& state, SearchQueryLayer& queries)
{
    SearchButtonParams& slots = state.searchButtonParams;
    slot(slots, 4) = openSlot();
    // Read before the reset below, which overwrites slot 1.
    const bool configurationB = is(slot(slots, 1), SlotState::fixed);
    if (configurationB) {
        resetIngredientSlots(slots);
    }
    runSearchQueries(queries);
    // severalLeft has to wait for the queries, since dropping the category changes the counts.
    // After a reset the ingredient slots already stand at their initial state and need no
    // reopening.
    if (configurationB || !severalLeft(state)) {
        return;
    }
    // D: slot 1 chosen, 2 and 3 fixed; F: slots 1 and 2 chosen, 3 fixed.
    if (is(slot(slots, 2), SlotState::fixed)) {
        slot(slots, 2) = openSlot();
        slot(slots, 3) = deactivatedSlot(thirdSlotLabel);
    } else if (is(slot(slots, 3), SlotState::fixed)) {
        slot(slots, 3) = openSlot();
    }
}

std::string_view resultCountWord(int recipeAmount)
{
    // Zero takes the plural as well: 0 Rezepte, 1 Rezept, 2 Rezepte.
    return recipeAmount == 1 ? "Rezept" : "Rezepte";
}

} // namespace olv
