/*
 * Checks the rules that move the three ingredient slots and the category slot from one
 * configuration to the next, without an app or a database. A stub query layer writes preset counts
 * into the navigation state, so a case decides how many recipes, ingredients and categories are
 * left after an event. The transition table sets the slots, fires one event and compares the four
 * slots and the order of the queries. Smaller tests cover the initial slots, moving a slot, slot
 * numbers out of range and the word beside the count.
 */
#include "search/calculation/search_query_layer.h"
#include "search/slots/search_slot_rules.h"
#include "shell/navigation/navigation_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace olv {
namespace {

// A query layer that reports fixed counts, so each case chooses "one left" or
// "several left" directly. Like the real one it leaves the category list alone
// while the category slot holds a uid.
struct StubQueries : SearchQueryLayer {
    // Held by reference, because the rules read the counts from the same state the stub writes to.
    // The state must therefore be declared before the stub and outlive it.
    NavigationState& state;
    int recipes = 5;
    int ingredients = 5;
    std::vector<CategoryChoice> categories{{3, "Hauptgericht"}, {9, "Salat"}};
    // Records the queries in the order they are called, so that a test can check the sequence and
    // also that nothing ran.
    std::vector<std::string> calls;

    explicit StubQueries(NavigationState& s) : state(s) {}

    void getSearchPattern() override { calls.push_back("pattern"); }
    void getRecipeList() override
    {
        calls.push_back("recipes");
        state.searchRecipeAmount = recipes;
    }
    void getIngredChoiceList() override
    {
        calls.push_back("ingredients");
        state.searchIngredAmount = ingredients;
    }
    void getCatChoiceList() override
    {
        calls.push_back("categories");
        // With a uid in the category slot the amount becomes 1, while list and title keep their
        // old values. The categories given in a table row have no effect in that case.
        if (state.searchButtonParams[3].uid != 0) {
            state.searchCatAmount = 1;
            return;
        }
        state.searchCatList = categories;
        state.searchCatAmount = static_cast<int>(categories.size());
        // An empty list sets the amount to 0 but leaves the title as it was, as there is no first
        // entry to take it from.
        if (!categories.empty()) {
            state.searchCatTitle = categories.front().title;
        }
    }
};

SearchSlot deactivated(const char* label) { return {SlotState::deactivated, 0, label}; }
SearchSlot open(const char* label = "auswählen") { return {SlotState::open, 0, label}; }
SearchSlot chosen(int uid, const char* title) { return {SlotState::chosen, uid, title}; }
// A fixed ingredient slot has no uid, so it adds nothing to the search. A fixed category, in
// contrast, keeps the uid and title of the one category left.
SearchSlot fixed() { return {SlotState::fixed, 0, "Zutat ausgewählt"}; }
SearchSlot fixedCategory(int uid, const char* title) { return {SlotState::fixed, uid, title}; }

const SearchSlot apfel = chosen(1, "Äpfel");
const SearchSlot milch = chosen(65, "Milch");
const SearchSlot reis = chosen(90, "Reis");
const SearchSlot salat = chosen(9, "Salat");
const SearchSlot catOpen = open();

// The seven configurations used below, differing in their ingredient slots. A, C, E and G have
// none, one, two and three ingredients chosen, with the next slot open where there is one. B, D
// and F have none, one and two chosen and the remaining slots fixed. The category is passed
// separately, open unless stated.
SearchButtonParams A(SearchSlot cat = catOpen) { return {open("Erste Zutat auswählen"), deactivated("Zweite Zutat"), deactivated("Dritte Zutat"), cat}; }
SearchButtonParams B(SearchSlot cat) { return {fixed(), fixed(), fixed(), cat}; }
SearchButtonParams C(SearchSlot cat = catOpen) { return {apfel, open(), deactivated("Dritte Zutat"), cat}; }
SearchButtonParams D(SearchSlot cat = catOpen) { return {apfel, fixed(), fixed(), cat}; }
SearchButtonParams E(SearchSlot cat = catOpen) { return {apfel, milch, open(), cat}; }
SearchButtonParams F(SearchSlot cat = catOpen) { return {apfel, milch, fixed(), cat}; }
SearchButtonParams G(SearchSlot cat = catOpen) { return {apfel, milch, reis, cat}; }

enum class Event { choose, clearIngredient, clearCategory };

// The three "left" values are what the stub reports after the event, not the situation before it.
// They stand for the outcome of the new search and decide whether slots are opened or fixed.
struct Transition {
    const char* what;
    SearchButtonParams from;
    Event event;
    int slot;           // choose: buttonTarget; clearIngredient: k
    SearchSlot entry;   // choose: the chooser's row
    int recipesLeft;
    int choicesLeft;
    std::vector<CategoryChoice> categoriesLeft;
    SearchButtonParams to;
};

const std::vector<CategoryChoice> two{{3, "Hauptgericht"}, {9, "Salat"}};
const std::vector<CategoryChoice> one{{9, "Salat"}};

TEST(SearchSlotRules, TransitionTable)
{
    // After a choice the next ingredient slot opens only if more than one recipe and more than one
    // ingredient are left: 4 and 3 lead from A to C, but 1 and 2, or 4 and 1, lead to D. An open
    // category is fixed when a single one is left, here uid 9; a chosen one stays chosen. Where
    // labels differ from the named configurations, the four slots are written out.
    const std::vector<Transition> table{
        {"A, slot 1, several left: C", A(), Event::choose, 1, apfel, 4, 3, two, C()},
        {"A, slot 1, one recipe left: D, the category fixed", A(), Event::choose, 1, apfel, 1, 2, one,
         D(fixedCategory(9, "Salat"))},
        {"A, slot 1, one choice left: D", A(), Event::choose, 1, apfel, 4, 1, two, D()},
        {"A, slot 1 in no recipe: D, category open", A(), Event::choose, 1, apfel, 0, 0, {}, D()},
        {"C, slot 2, several left: E", C(), Event::choose, 2, milch, 3, 2, two, E()},
        {"C, slot 2, one left: F", C(), Event::choose, 2, milch, 1, 0, two, F()},
        {"E, slot 3: G", E(), Event::choose, 3, reis, 1, 0, two, G()},
        {"A, category, several left: A", A(), Event::choose, 4, salat, 5, 5, two, A(salat)},
        {"A, category, one left: B", A(), Event::choose, 4, salat, 1, 3, two, B(salat)},
        {"C, category, one left: D", C(), Event::choose, 4, salat, 2, 1, two, D(salat)},
        {"E, category, one left: F", E(), Event::choose, 4, salat, 1, 1, two, F(salat)},
        {"C, category, several left: C", C(), Event::choose, 4, salat, 3, 3, two, C(salat)},
        {"D, category: D", D(), Event::choose, 4, salat, 1, 0, two, D(salat)},
        {"chosen category stays with one category left", A(salat), Event::choose, 1, apfel, 3, 3, one, C(salat)},
        {"C, clear 1: A, the chosen category stays", C(salat), Event::clearIngredient, 1, {}, 5, 5, two, A(salat)},
        {"D, clear 1: A, the fixed category opens", D(fixedCategory(9, "Salat")), Event::clearIngredient, 1, {}, 5,
         5, two, A()},
        {"E, clear 1: C", E(salat), Event::clearIngredient, 1, {}, 5, 5, two,
         {milch, open("Zweite Zutat"), deactivated("Dritte Zutat"), catOpen}},
        {"F, clear 1: C", F(), Event::clearIngredient, 1, {}, 5, 5, two,
         {milch, open("Zweite Zutat"), deactivated("Dritte Zutat"), catOpen}},
        {"G, clear 1: E", G(), Event::clearIngredient, 1, {}, 5, 5, two, {milch, reis, open("Dritte Zutat"), catOpen}},
        {"E, clear 2: C", E(salat), Event::clearIngredient, 2, {}, 5, 5, two, C()},
        {"F, clear 2: C", F(), Event::clearIngredient, 2, {}, 5, 5, two, C()},
        {"G, clear 2: E", G(), Event::clearIngredient, 2, {}, 5, 5, two, {apfel, reis, open(), catOpen}},
        {"G, clear 3, one left: E, no fixing", G(fixedCategory(9, "Salat")), Event::clearIngredient, 3, {}, 1, 0, one,
         E()},
        {"B, clear category: A", B(salat), Event::clearCategory, 0, {}, 1, 1, one, A()},
        {"C, clear category: C", C(salat), Event::clearCategory, 0, {}, 1, 1, one, C()},
        {"G, clear category: G", G(salat), Event::clearCategory, 0, {}, 5, 5, two, G()},
        {"D, clear category, several left: C", D(salat), Event::clearCategory, 0, {}, 3, 2, two,
         {apfel, open(), deactivated("Dritte Zutat"), catOpen}},
        {"D, clear category, one left: D", D(salat), Event::clearCategory, 0, {}, 1, 2, two, D()},
        {"F, clear category, several left: E", F(salat), Event::clearCategory, 0, {}, 2, 2, two, E()},
        {"F, clear category, one choice left: F", F(salat), Event::clearCategory, 0, {}, 4, 1, two, F()},
    };
    for (const Transition& t : table) {
        SCOPED_TRACE(t.what);
        NavigationState state(320.0f);
        StubQueries queries(state);
        state.searchButtonParams = t.from;
        // A value that no clearing of the category may change. The other two events set the target
        // themselves.
        state.buttonTarget = 2;
        queries.recipes = t.recipesLeft;
        queries.ingredients = t.choicesLeft;
        queries.categories = t.categoriesLeft;
        switch (t.event) {
        case Event::choose:
            state.buttonTarget = t.slot;
            // The chooser's row is passed as uid and label; the slot it goes to is taken from
            // buttonTarget, which has to be set first.
            chooseSearchEntry(state, queries, t.entry.uid, t.entry.label);
            break;
        case Event::clearIngredient:
            // Later ingredients move up to fill the gap: clearing the first of apfel, milch, reis
            // leaves milch, reis and an open third slot. Nothing is fixed afterwards, even with 1
            // recipe and 0 choices left. The category opens again, except that a chosen one stays
            // when the last ingredient goes.
            clearIngredientSlot(state, queries, t.slot);
            EXPECT_EQ(state.buttonTarget, t.slot);
            break;
        case Event::clearCategory:
            // Fixed slots are judged anew when an ingredient is chosen: D becomes C with 3 recipes
            // and 2 choices, but stays D with 1 and 2. Without an ingredient, B becomes A even
            // when both counts are 1. An open next slot stays open: C remains C with 1 and 1.
            clearCategorySlot(state, queries);
            EXPECT_EQ(state.buttonTarget, 2) << "left as it was";
            break;
        }
        // Compared slot by slot, so that a failure names the slot, counted from 1, and the label
        // found there.
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(state.searchButtonParams[k], t.to[k]) << "slot " << k + 1 << ": got " << state.searchButtonParams[k].label;
        }
        // Whatever the event, the four queries run once each and in this order. An added, missing
        // or swapped call fails here even if the slots come out right.
        EXPECT_EQ(queries.calls, (std::vector<std::string>{"pattern", "recipes", "ingredients", "categories"}));
    }
}

TEST(SearchSlotRules, InitialRowsAreConfigurationA)
{
    // Ties the table to the real start: its configuration A is what the app begins with.
    EXPECT_EQ(initialSearchButtonParams(), A());
}

TEST(SearchSlotRules, MoveLeavesTheSourceOpenAndEmpty)
{
    SearchButtonParams slots = G();
    // The third slot moves onto the second and overwrites milch. The source becomes open with uid
    // 0 and the plain label, not the "Dritte Zutat" of the initial row.
    moveSearchSlot(slots, 3, 2);
    EXPECT_EQ(slots[1], reis);
    EXPECT_EQ(slots[2], open());
}

TEST(SearchSlotRules, OutOfRangeSlotsChangeNothing)
{
    NavigationState state(320.0f);
    StubQueries queries(state);
    // Targets count from 1, so 0 names no slot. For clearing an ingredient 4 is out of range too,
    // because the fourth slot is the category and has its own function.
    state.buttonTarget = 0;
    chooseSearchEntry(state, queries, 1, "Äpfel");
    clearIngredientSlot(state, queries, 4);
    clearIngredientSlot(state, queries, 0);
    EXPECT_EQ(state.searchButtonParams, A());
    // A refused call must stop before the queries, or it would overwrite the counts and lists in
    // the state.
    EXPECT_TRUE(queries.calls.empty());
}

TEST(SearchSlotRules, CountWords)
{
    // None takes the plural form, so the singular is tied to exactly 1 and not to "fewer than 2".
    EXPECT_EQ(resultCountWord(0), "Rezepte");
    EXPECT_EQ(resultCountWord(1), "Rezept");
    EXPECT_EQ(resultCountWord(2), "Rezepte");
}

} // namespace
} // namespace olv
