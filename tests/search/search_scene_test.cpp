// The search scene headless on the shipped database: slots, chooser, result button.
#include "search/calculation/search_calculation.h"
#include "search/search_scenes.h"
#include "search/slots/search_slot_rules.h"
#include "search_scene_fixture.h"
#include "shell/support/finger.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

using testing::SearchSceneFixture;

// Counts distinct recipes, so an ingredient entered twice in the same recipe still counts as one.
// Entries without a recipe are left out, and the lowest uid is taken so that the same database
// gives the same ingredient on each run.
constexpr const char* oneRecipeIngredient =
    "SELECT ingredient FROM olvapp_ingrediententry WHERE recipe > 0 GROUP BY ingredient "
    "HAVING COUNT(DISTINCT recipe) = 1 ORDER BY ingredient LIMIT 1";
// Finds the lowest uid that appears in no recipe entry. The inner list must hold no NULL: in SQL a
// single NULL there makes NOT IN true for no row, and the query would find nothing.
constexpr const char* noRecipeIngredient =
    "SELECT uid FROM olvapp_ingredient WHERE uid NOT IN (SELECT ingredient FROM olvapp_ingrediententry "
    "WHERE recipe > 0) ORDER BY uid LIMIT 1";

TEST(SearchScene, AFreshStartShowsThePageTheInitialSlotsAndAllRecipes)
{
    for (const char* device : {"iphone", "ipad"}) {
        SCOPED_TRACE(device);
        SearchSceneFixture s(device);
        s.toSearch();
        EXPECT_EQ(s.f.onScreen(), "R1_suche");
        for (const char* text : {"Krumlo Rezepte", "Rezepte finden", "Lebensmittelreste auswählen:", "ZUTATEN",
                                 "KATEGORIE", "Erste Zutat auswählen", "Zweite Zutat", "Dritte Zutat", "auswählen",
                                 "Rezepte", "KOCHPATEN", "Kochpaten anzeigen"}) {
            EXPECT_TRUE(s.shows(text)) << text;
        }
        // This heading belongs to the tablet layout; the phone must not show it.
        EXPECT_EQ(s.shows("AUSWAHL"), std::string(device) == "ipad");
        EXPECT_TRUE(s.shows(std::to_string(s.state().amountAvailRecipe)));
        // With nothing chosen the search result is the whole stock of available recipes, so the
        // two numbers must agree.
        EXPECT_EQ(s.state().searchRecipeAmount, s.state().amountAvailRecipe);
        EXPECT_FALSE(s.chooserShown());
        EXPECT_EQ(s.state().currentScene.SceneName, "R1_suche");
    }
}

TEST(SearchScene, ChoosingApfelOpensTheSecondSlotAndTheCountFollows)
{
    SearchSceneFixture s;
    s.toSearch();
    ASSERT_TRUE(s.tap("Erste Zutat auswählen"));
    EXPECT_TRUE(s.chooserShown());
    // The table has one row for each ingredient the queries still offer, so its length is checked
    // against the state and not against a fixed number.
    EXPECT_EQ(s.search().searchChooser().table().rowCount(), static_cast<std::size_t>(s.state().searchIngredAmount));
    // buttonTarget remembers which slot, counted from 1, receives the row tapped next.
    EXPECT_EQ(s.state().buttonTarget, 1);

    ASSERT_TRUE(s.tap("Äpfel"));
    EXPECT_FALSE(s.chooserShown());
    EXPECT_EQ(s.search().slotView(1).label().text(), "Äpfel");
    EXPECT_EQ(s.search().slotView(2).label().text(), "auswählen");
    // searchButtonParams counts from 0 while slotView() counts from 1, so index 1 is the second
    // ingredient slot.
    EXPECT_EQ(s.state().searchButtonParams[1].state, SlotState::open);
    // The expected number comes from the database itself, so new recipes do not break the test.
    // Uid 1 has to be the ingredient whose row was tapped above.
    const int apfel = s.count("SELECT COUNT(DISTINCT recipe) FROM olvapp_ingrediententry WHERE ingredient = 1 "
                              "AND recipe > 0");
    EXPECT_EQ(s.state().searchRecipeAmount, apfel);
    EXPECT_TRUE(s.shows(std::to_string(apfel)));
    EXPECT_TRUE(s.search().slotView(1).clearZone()->isHitTestable);

    // The clear zone brings back the initial slots and all recipes.
    testing::Finger finger(s.f.host, 90);
    // The clear zone is touched by its position, because it has no text of its own that tap()
    // could look for.
    const Point zone = testing::centreOf(*s.search().slotView(1).clearZone());
    finger.down(zone);
    s.f.host.advance(100);
    finger.upAtStart();
    s.f.host.advance(300);
    EXPECT_EQ(s.state().searchButtonParams, initialSearchButtonParams());
    EXPECT_EQ(s.state().searchRecipeAmount, s.state().amountAvailRecipe);
}

TEST(SearchScene, TheCategorySlotOffersTheCategories)
{
    SearchSceneFixture s;
    s.toSearch();
    // On a fresh page this is the whole label of the category slot alone. Once a first ingredient
    // is chosen, the second slot carries the same label, so this tap has to come before any
    // choice.
    ASSERT_TRUE(s.tap("auswählen"));
    EXPECT_EQ(s.state().buttonTarget, 4);
    EXPECT_EQ(s.search().searchChooser().table().rowCount(), static_cast<std::size_t>(s.state().searchCatAmount));
    ASSERT_FALSE(s.state().searchCatList.empty());
    // Every row has its line along the top; the last one a second along its bottom.
    TableView& table = s.search().searchChooser().table();
    const std::size_t last = table.rowCount() - 1;
    // Both views are needed for the comparison below, so the test stops here if the table holds no
    // view for one of the rows.
    ASSERT_TRUE(table.rowView(0) && table.rowView(last));
    EXPECT_EQ(table.rowView(last)->numChildren(), table.rowView(0)->numChildren() + 1);
    // A copy, not a reference: the choice runs the queries again, which may replace the list it
    // came from.
    const CategoryChoice first = s.state().searchCatList.items().front();
    ASSERT_TRUE(s.tap(first.title));
    EXPECT_EQ(s.state().searchButtonParams[3], (SearchSlot{SlotState::chosen, first.uid, first.title}));
    // A recipe row carries a single category, so the rows can be counted directly, without the
    // DISTINCT that the ingredient entries need.
    EXPECT_EQ(s.state().searchRecipeAmount,
              s.count("SELECT COUNT(*) FROM olvapp_recipe WHERE category = " + std::to_string(first.uid)));
}

TEST(SearchScene, TheDimPaneClosesTheChooserWithoutAChoice)
{
    SearchSceneFixture s;
    s.toSearch();
    ASSERT_TRUE(s.tap("Erste Zutat auswählen"));
    ASSERT_TRUE(s.chooserShown());
    // A point beside the chooser, on the dim pane. Unlike tap(), tapAt() is followed by no wait of
    // its own, so the time for closing is added by hand.
    s.f.host.tapAt({20.0f, 300.0f});
    s.f.host.advance(300);
    EXPECT_FALSE(s.chooserShown());
    EXPECT_EQ(s.state().searchButtonParams, initialSearchButtonParams());

    // A cancelled touch on the pane closes it too.
    ASSERT_TRUE(s.tap("Erste Zutat auswählen"));
    // A cancelled touch never brings a normal release. A pane that waited for the release alone
    // would stay open and keep covering the page.
    testing::Finger finger(s.f.host, 91);
    finger.down({20.0f, 300.0f});
    finger.cancel({20.0f, 300.0f});
    s.f.host.advance(300);
    EXPECT_FALSE(s.chooserShown());
}

TEST(SearchScene, AChooserOpenedWhileTheLastOneClosesStays)
{
    SearchSceneFixture s;
    s.toSearch();
    ASSERT_TRUE(s.tap("Erste Zutat auswählen"));
    s.f.host.tapAt({20.0f, 300.0f}); // the close fade is under way
    // Called directly and without letting time pass, so the second opening falls into the running
    // fade. The end of that fade must not hide the chooser that has just been opened again.
    s.search().openSlotChooser(4);
    // Longer than the 300 ms the other tests allow for closing, so a leftover end of the old fade
    // would have struck by now.
    s.f.host.advance(500);
    SearchChooser& chooser = s.search().searchChooser();
    EXPECT_TRUE(chooser.group()->isVisible);
    // Position and alpha are checked besides visibility, since a half-finished fade could leave a
    // chooser that counts as visible but is displaced or faint.
    EXPECT_EQ(chooser.group()->x, 0.0f);
    EXPECT_FLOAT_EQ(chooser.group()->alpha, 1.0f);
    EXPECT_EQ(chooser.table().rowCount(), static_cast<std::size_t>(s.state().searchCatAmount));
}

TEST(SearchScene, LeavingWithTheChooserOpenClosesIt)
{
    SearchSceneFixture s;
    s.toSearch();
    ASSERT_TRUE(s.tap("Erste Zutat auswählen"));
    s.go("G1_regelnstart");
    s.go("R1_suche");
    // Coming back must show the page without the chooser, though nothing was chosen and the pane
    // was not touched.
    EXPECT_EQ(s.f.onScreen(), "R1_suche");
    EXPECT_FALSE(s.chooserShown());
}

// Exactly one recipe opens its page, more the list; none leaves the button inert.
TEST(SearchScene, TheResultButtonByCount)
{
    struct Case {
        const char* what;
        const char* ingredientQuery; // none: no ingredient
        int expectedCount;           // -1: several
        const char* target;
    };
    for (const Case& c : {Case{"none", noRecipeIngredient, 0, "R1_suche"},
                          Case{"one", oneRecipeIngredient, 1, "R3_rezept"},
                          Case{"several", nullptr, -1, "R2_rezepteliste"}}) {
        SCOPED_TRACE(c.what);
        SearchSceneFixture s;
        s.toSearch();
        if (c.ingredientQuery) {
            // count() returns the first column of the first row as an int. Here that number is the
            // uid of an ingredient, not a count.
            s.chooseFirstIngredient(s.count(c.ingredientQuery), "Zutat");
        }
        // -1 stands for several and skips the check, as the full number of recipes depends on the
        // database.
        if (c.expectedCount >= 0) {
            EXPECT_EQ(s.state().searchRecipeAmount, c.expectedCount);
        }
        // The button is found by its word, which is "Rezept" for one recipe and "Rezepte"
        // otherwise, also for none. The word is there even when the button does nothing, so the
        // successful tap alone says nothing about the target.
        const std::string word(resultCountWord(s.state().searchRecipeAmount));
        ASSERT_TRUE(s.tap(word));
        s.f.host.advance(300);
        EXPECT_EQ(s.f.onScreen(), c.target);
        if (c.expectedCount == 1) {
            EXPECT_EQ(s.state().lastViewedRecipeID, s.state().searchRecipeList.items().front());
        }
    }
}

TEST(SearchScene, AFirstIngredientOfNoRecipeFixesTheOtherSlotsAndLeavesTheCategoryOpen)
{
    SearchSceneFixture s;
    s.toSearch();
    s.chooseFirstIngredient(s.count(noRecipeIngredient), "Zutat");
    // The second ingredient slot is closed with the text for a finished selection, since no recipe
    // is left that another ingredient could narrow.
    EXPECT_EQ(s.state().searchButtonParams[1].label, "Zutat ausgewählt");
    EXPECT_EQ(s.state().searchButtonParams[2].state, SlotState::fixed);
    EXPECT_EQ(s.state().searchButtonParams[3].state, SlotState::open);
    EXPECT_TRUE(s.shows("0"));
    // With an empty result there is no first recipe, and the id is 0.
    EXPECT_EQ(s.state().recipeResultListID, 0);
}

TEST(SearchScene, EnteringAgainPutsTheSearchResultBack)
{
    SearchSceneFixture s;
    s.toSearch();
    ASSERT_TRUE(s.tap("Erste Zutat auswählen"));
    ASSERT_TRUE(s.tap("Äpfel"));
    // A copy taken before the state's list is replaced below. It is what entering the search again
    // has to restore.
    const std::vector<std::int64_t> own = s.state().searchRecipeList.items();

    // A chef's recipes, as the chefs list leaves them.
    s.state().searchRecipeList = SharedList<std::int64_t>(std::vector<std::int64_t>{own.back()});
    s.state().searchRecipeAmount = 1;
    // A scroll position left over from the other list. It must go back to 0, or the restored
    // result would open somewhere in its middle.
    s.state().scrollMemoDist["R2"] = 120;
    s.go("R3_rezept");
    s.go("R1_suche");
    EXPECT_EQ(s.state().searchRecipeList.items(), own);
    EXPECT_EQ(s.state().searchRecipeAmount, static_cast<int>(own.size()));
    // The borrowed list held the last recipe of the search, so both ids have to move back to the
    // first one.
    EXPECT_EQ(s.state().recipeResultListID, own.front());
    EXPECT_EQ(s.state().lastViewedRecipeID, own.front());
    EXPECT_EQ(s.state().scrollMemoDist["R2"], 0);
}

TEST(SearchScene, AfterAnUpdateTheLoadedPageRedrawsTheInitialSlots)
{
    SearchSceneFixture s;
    s.toSearch();
    ASSERT_TRUE(s.tap("Erste Zutat auswählen"));
    ASSERT_TRUE(s.tap("Äpfel"));
    s.go("R2_rezepteliste");
    // The case needs a scene that is still loaded: its slot views were drawn with "Äpfel" and are
    // not built again on entry.
    ASSERT_TRUE(s.app().scenes().isSceneLoaded("R1_suche"));

    // What a successful update leaves.
    s.state().searchButtonParams = initialSearchButtonParams();
    // Changing the state alone does not touch the drawn slots. The flag makes the next entry
    // redraw them, and that entry clears it, so the redraw happens once.
    s.state().updateJustLoaded = true;
    s.go("R1_suche");
    EXPECT_FALSE(s.state().updateJustLoaded);
    EXPECT_EQ(s.search().slotView(1).label().text(), "Erste Zutat auswählen");
    EXPECT_EQ(s.search().slotView(2).label().text(), "Zweite Zutat");
    EXPECT_EQ(s.state().searchRecipeAmount, s.state().amountAvailRecipe);
    EXPECT_TRUE(s.shows(std::to_string(s.state().amountAvailRecipe)));
}

TEST(SearchScene, TheSlotsOutliveTheScene)
{
    SearchSceneFixture s;
    s.toSearch();
    ASSERT_TRUE(s.tap("Erste Zutat auswählen"));
    ASSERT_TRUE(s.tap("Äpfel"));
    s.go("G1_regelnstart");
    s.app().scenes().unloadScene("R1_suche");
    s.f.host.advance(100);
    // Makes sure that the page below is a new build and not the old one brought back.
    ASSERT_FALSE(s.app().scenes().isSceneLoaded("R1_suche"));
    s.go("R1_suche");
    // The labels come from the slots kept in the navigation state, which lives longer than the
    // scene, and the recipe count follows from the same slots.
    EXPECT_EQ(s.search().slotView(1).label().text(), "Äpfel");
    EXPECT_EQ(s.search().slotView(2).label().text(), "auswählen");
    EXPECT_EQ(s.state().searchRecipeAmount,
              s.count("SELECT COUNT(DISTINCT recipe) FROM olvapp_ingrediententry WHERE ingredient = 1 AND recipe > 0"));
}

TEST(SearchScene, EnteringUnloadsTheTitleAndTheResultList)
{
    SearchSceneFixture s;
    s.toSearch();
    EXPECT_FALSE(s.app().scenes().isSceneLoaded("T_titel"));
    // Opening the list keeps the search scene loaded, as the update test shows; the way back,
    // however, must unload the list.
    s.go("R2_rezepteliste");
    s.go("R1_suche");
    EXPECT_FALSE(s.app().scenes().isSceneLoaded("R2_rezepteliste"));
}

} // namespace
} // namespace olv
