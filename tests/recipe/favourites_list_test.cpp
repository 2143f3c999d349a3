/*
 * Drives the favourites list of a started app through taps, drags, the back key and alert answers,
 * then compares three views of the result: the drawn rows, the navigation state and the database.
 * Recipes are marked in the database first and the list is opened afterwards, because it is built
 * on entry; a test that changes data under an open list leaves and comes back. Simulated time must
 * be advanced after an input before its effect is checked. Records count recipes alone, while
 * display rows also count the title, headings and fillers, so displayRowOf translates between the
 * two.
 */
#include "recipe/favourites_fixture.h"
#include "recipe/recipe_page_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace olv {
namespace {

using testing::centreOf;
using testing::FavouritesFixture;

const std::string emptyText{R6_merkliste::emptyListText};

// Reduces the rows to their kinds, so that a single comparison covers both the number of rows and
// their order.
std::vector<FavoriteRowKind> kindsOf(const FavoriteList& list)
{
    std::vector<FavoriteRowKind> kinds;
    for (const FavoriteDisplayRow& row : list.rows) {
        kinds.push_back(row.kind);
    }
    return kinds;
}

// Judges by the first image among the title row's children. The title row must be drawn when this
// is called, so use it before the list is scrolled.
bool titleIconIsEmpty(FavouritesFixture& f)
{
    GroupPtr titleRow = f.table().rowView(0);
    for (const DisplayObjectPtr& child : titleRow->children()) {
        if (auto image = std::dynamic_pointer_cast<Image>(child)) {
            // Compares only part of the path, so the folder in front of the file name does not
            // matter.
            return image->file().find("icon_titel_merkliste_leer.png") != std::string::npos;
        }
    }
    // Reached only when the row holds no image. The recorded failure keeps a caller that expects
    // false from passing by accident.
    ADD_FAILURE() << "no title icon";
    return false;
}

TEST(FavouritesList, TheMenusEntryShowsTheEmptyList)
{
    FavouritesFixture f;
    f.host.tapAt(centreOf(*f.chrome->menuSensor()));
    f.host.advance(500);
    ASSERT_TRUE(f.host.tapText("Merkliste"));
    f.host.advance(600);

    EXPECT_EQ(f.onScreen(), "R6_merkliste");
    EXPECT_EQ(f.navTitle(), "Lieblingsrezepte");
    EXPECT_TRUE(f.shows("Merkliste"));
    EXPECT_TRUE(f.shows("Deine Lieblingsrezepte"));
    const auto empty = f.host.findText(emptyText);
    ASSERT_TRUE(empty.has_value()) << f.host.describeScreen();
    EXPECT_TRUE(titleIconIsEmpty(f));
    using K = FavoriteRowKind;
    // Title, empty text and five fillers make seven rows. Fillers top a short list up to that
    // number, as the next test shows for one and for five favourites.
    EXPECT_EQ(kindsOf(f.list().list()),
              (std::vector<K>{K::title, K::emptyText, K::filler, K::filler, K::filler, K::filler, K::filler}));
    EXPECT_EQ(f.state().favoriteRecipeListAmount, 0);
    EXPECT_TRUE(f.state().favoriteRecipeList.empty());
    EXPECT_EQ(f.state().navOverlayHiliteStatus, 3);
}

TEST(FavouritesList, TitlesAndFillersByNumberOfFavourites)
{
    FavouritesFixture f;
    const std::vector<std::int64_t> soups = f.recipesOf(7, 5);
    ASSERT_EQ(soups.size(), 5u);

    f.markFavourites({soups[0]});
    f.openList();
    EXPECT_EQ(f.navTitle(), "1 Lieblingsrezept");
    EXPECT_TRUE(f.shows("Deine Lieblingsrezepte"));
    EXPECT_TRUE(f.shows("SUPPEN"));
    EXPECT_FALSE(f.host.findText(emptyText).has_value());
    EXPECT_FALSE(titleIconIsEmpty(f));
    // Title, heading, one recipe and four fillers: seven rows again, as in the empty list.
    EXPECT_EQ(f.table().rowCount(), 1u + 1u + 1u + 4u);
    EXPECT_EQ(f.state().favoriteRecipeList.items(), std::vector<std::int64_t>{soups[0]});
    // Keeps a handle on the list as it is now, to tell a replaced list from one that was changed
    // in place.
    const SharedList<std::int64_t> first = f.state().favoriteRecipeList;

    // Marks soups[0] a second time. Marking a recipe that is already a favourite must also report
    // success.
    f.markFavourites(soups);
    // The list is left and entered again so that it picks up the new marks.
    f.go("R1_suche");
    f.openList();
    EXPECT_EQ(f.navTitle(), "5 Lieblingsrezepte");
    EXPECT_TRUE(f.shows("Deine 5 Lieblingsrezepte"));
    EXPECT_EQ(f.table().rowCount(), 1u + 1u + 5u); // no fillers
    EXPECT_EQ(f.state().favoriteRecipeListAmount, 5);
    // Compares identity, not contents: the rebuild has to put a new list into the state, so that
    // holders of the earlier one keep their order.
    EXPECT_FALSE(f.state().favoriteRecipeList.isSameListAs(first));
    EXPECT_EQ(first.items(), std::vector<std::int64_t>{soups[0]}); // the earlier list is left as it was
}

TEST(FavouritesList, DrinksComeBeforeBreakfastWhateverTheirTitles)
{
    FavouritesFixture f;
    // The breakfast recipe is marked first and has the lower category number, 1 against 10, so
    // neither the order of marking nor the number can put the drink on top.
    f.markFavourites({f.recipesOf(1, 1)[0], f.recipesOf(10, 1)[0]});
    f.openList();

    const auto drinks = f.host.findText("GETRÄNKE");
    const auto breakfast = f.host.findText("FRÜHSTÜCK");
    ASSERT_TRUE(drinks && breakfast) << f.host.describeScreen();
    // Stage coordinates grow downwards, so the smaller yMin is the higher heading.
    EXPECT_LT(drinks->text->stageBounds().yMin, breakfast->text->stageBounds().yMin);
    EXPECT_EQ(f.state().favoriteRecipeList.items(),
              (std::vector<std::int64_t>{f.recipesOf(10, 1)[0], f.recipesOf(1, 1)[0]}));
}

TEST(FavouritesList, TheSecondRowOpensItsPageAndASwipeShowsTheThird)
{
    FavouritesFixture f;
    const std::vector<std::int64_t> salads = f.recipesOf(9, 3);
    f.markFavourites(salads);
    f.openList();
    // The expected uids are read from the state, since the order on display need not be the uid
    // order that recipesOf returns.
    const std::vector<std::int64_t> shown = f.state().favoriteRecipeList.items();
    ASSERT_EQ(shown.size(), 3u);

    // Record 1 is the second recipe. With a single category it stands in display row 3, after the
    // title, the heading and record 0.
    f.host.tapAt(centreOf(*f.table().rowView(f.list().displayRowOf(1))));
    f.host.advance(600);
    EXPECT_EQ(f.onScreen(), "R7_merklistenrezept");
    EXPECT_EQ(f.state().favoriteRecipeListLastViewedID, shown[1]);
    // The stored index counts from one, so shown[1] has index 2.
    EXPECT_EQ(f.state().favoriteRecipeListLastViewedIndex, 2);

    const float y = f.host.platform().contentArea().height * 0.3f;
    // A quick drag to the left turns to the next recipe. The new page appears in the other scene
    // of the pair, hence the name ending in 2.
    f.host.drag({240.0f, y}, {80.0f, y}, 200);
    f.host.advance(600);
    EXPECT_EQ(f.onScreen(), "R7_merklistenrezept2");
    EXPECT_EQ(f.state().favoriteRecipeListLastViewedID, shown[2]);
    EXPECT_EQ(f.state().favoriteRecipeListLastViewedIndex, 3);
    f.host.drag({240.0f, y}, {80.0f, y}, 200);
    f.host.advance(600);
    EXPECT_EQ(f.state().favoriteRecipeListLastViewedID, shown[0]); // wraps
}

TEST(FavouritesList, TheHeadingsTitleAndFillersReactToNothing)
{
    FavouritesFixture f;
    f.markFavourites({f.recipesOf(7, 1)[0]});
    f.openList();
    // Rows 0, 1 and 3 are the title, the heading and the first filler. Row 2 is left out because
    // it is the recipe, which does open a page.
    for (const std::size_t row : {0u, 1u, 3u}) {
        f.host.tapAt(centreOf(*f.table().rowView(row)));
        f.host.advance(600);
        EXPECT_EQ(f.onScreen(), "R6_merkliste") << row;
    }
}

TEST(FavouritesPlannerToggle, OnScalesTheEntriesToTheChosenPortions)
{
    FavouritesFixture f;
    const std::int64_t uid = f.recipesOf(3, 1)[0];
    // Six portions of a recipe for four persons give the factor 6 / 4 = 1.5 that the query below
    // looks for.
    EXPECT_TRUE(f.db().execute("UPDATE olvapp_recipe SET persons = 4, portionen = 6, onplanner = 0 WHERE uid = ?", {uid}));
    // Clears the planner values, so that what is found later can only come from the toggle.
    EXPECT_TRUE(f.db().execute("UPDATE olvapp_ingrediententry SET amount_planner = 0, buy = 0 WHERE recipe = ?", {uid}));
    f.markFavourites({uid});
    f.openList();
    ASSERT_EQ(f.iconOf(0), "images/icon_list_onplanner_1.png");

    f.tapToggle(0);

    EXPECT_EQ(f.iconOf(0), "images/icon_list_onplanner_2.png");
    EXPECT_EQ(f.list().list().records[0].onplanner, 1);
    EXPECT_EQ(f.recipeText(uid, "onplanner"), "1");
    // A comparison yields 1 or 0, so each SUM counts the entries that meet its condition. A SUM
    // equal to COUNT(*) means that every entry does.
    Statement entries = f.db().prepare(
        "SELECT COUNT(*), SUM(amount_planner = amount * 1.5), SUM(onplanner = 1 AND buy = 1) "
        "FROM olvapp_ingrediententry WHERE recipe = ?",
        {uid});
    ASSERT_TRUE(entries.next());
    ASSERT_GT(entries.integerAt(0), 0);
    EXPECT_EQ(entries.integerAt(1), entries.integerAt(0));
    EXPECT_EQ(entries.integerAt(2), entries.integerAt(0));

    // Off again at once: nothing is struck, since the toggle made every entry to-buy.
    f.tapToggle(0);
    EXPECT_EQ(f.openAlertTitle(), "");
    EXPECT_EQ(f.iconOf(0), "images/icon_list_onplanner_1.png");
    EXPECT_EQ(f.recipeText(uid, "onplanner"), "0");
}

TEST(FavouritesPlannerToggle, NeinOnAStruckRecipeKeepsItOnAfterScrollingAwayAndBack)
{
    FavouritesFixture f;
    std::vector<std::int64_t> uids = f.recipesOf(3, 30);
    // The list must be long enough for its first recipe to scroll out of view; recipesOf may
    // return fewer than the 30 asked for.
    ASSERT_GE(uids.size(), 20u);
    f.markFavourites(uids);
    f.openList();
    const std::int64_t first = f.state().favoriteRecipeList.items()[0];
    EXPECT_TRUE(putRecipeOnPlanner(f.db(), first));
    // One struck entry, here the one with the lowest uid, is enough to make the toggle ask before
    // it takes the recipe off.
    EXPECT_TRUE(f.db().execute("UPDATE olvapp_ingrediententry SET buy = 0 WHERE uid = "
                   "(SELECT MIN(uid) FROM olvapp_ingrediententry WHERE recipe = ?)",
                   {first}));
    f.go("R1_suche");
    f.openList();
    ASSERT_EQ(f.iconOf(0), "images/icon_list_onplanner_2.png");

    f.tapToggle(0);
    ASSERT_EQ(f.openAlertTitle(), "Planer");
    EXPECT_EQ(f.host.platform().alerts()->current()->message, "Rezept tatsächlich vom Planer entfernen?");
    ASSERT_TRUE(f.host.pressAlert(1)); // "Nein"
    f.host.advance(100);
    EXPECT_EQ(f.iconOf(0), "images/icon_list_onplanner_2.png");

    f.scrollBy(600.0f);
    EXPECT_EQ(f.toggleOf(0), nullptr); // scrolled away, no longer drawn
    // Goes back much further than the 600 scrolled before, so the list comes to rest at its top
    // and record 0 is drawn again.
    f.scrollBy(-2000.0f);
    EXPECT_EQ(f.iconOf(0), "images/icon_list_onplanner_2.png");
    EXPECT_EQ(f.recipeText(first, "onplanner"), "1");

    // "Nein" left the entry struck, so the second tap has to ask again.
    f.tapToggle(0);
    ASSERT_TRUE(f.host.pressAlert(2)); // "Ja"
    f.host.advance(100);
    EXPECT_EQ(f.iconOf(0), "images/icon_list_onplanner_1.png");
    EXPECT_EQ(f.recipeText(first, "onplanner"), "0");
}

TEST(FavouritesPlannerToggle, ADragFromTheToggleScrollsAndChangesNothing)
{
    FavouritesFixture f;
    const std::vector<std::int64_t> uids = f.recipesOf(4, 20);
    f.markFavourites(uids);
    f.openList();
    const std::size_t record = 3;
    // Records and favoriteRecipeList run in the same order, so one index serves for both.
    const std::int64_t uid = f.state().favoriteRecipeList.items()[record];
    const float offset = f.table().contentOffset();
    const Point from = centreOf(*f.circleOf(record));

    f.host.drag(from, {from.x, from.y - 150.0f}, 400);
    f.host.advance(5000);

    // The offset falls as the list scrolls down. Asking for 100 of the 150 units dragged leaves
    // some slack.
    EXPECT_LT(f.table().contentOffset(), offset - 100.0f);
    EXPECT_EQ(f.recipeText(uid, "onplanner"), "0");
    EXPECT_EQ(f.list().list().records[record].onplanner, 0);
    EXPECT_EQ(f.onScreen(), "R6_merkliste");
}

// One favourite on the planner with every entry struck, its toggle tapped: the question is open.
int askAboutAStruckFavourite(FavouritesFixture& f)
{
    const std::int64_t uid = f.recipesOf(5, 1)[0];
    f.markFavourites({uid});
    EXPECT_TRUE(putRecipeOnPlanner(f.db(), uid));
    EXPECT_TRUE(f.db().execute("UPDATE olvapp_ingrediententry SET buy = 0 WHERE recipe = ?", {uid}));
    // Opened only now, so that the list already shows the recipe as on the planner and the tap
    // means taking it off.
    f.openList();
    f.tapToggle(0);
    EXPECT_EQ(f.openAlertTitle(), "Planer");
    return uid;
}

TEST(FavouritesPlannerToggle, AnAnswerAfterTheListWasUnloadedActsOnTheDatabaseOnly)
{
    FavouritesFixture f;
    const int uid = askAboutAStruckFavourite(f);

    f.go("R1_suche");
    f.app().scenes().unloadScene("R6_merkliste");
    // Makes sure that the list which asked is gone, so the answer has to work without its rows or
    // records.
    ASSERT_EQ(f.scene("R6_merkliste"), nullptr);
    ASSERT_TRUE(f.host.pressAlert(2));
    f.host.advance(100);

    EXPECT_EQ(f.recipeText(uid, "onplanner"), "0");
    f.openList();
    EXPECT_EQ(f.iconOf(0), "images/icon_list_onplanner_1.png");
}

TEST(FavouritesPlannerToggle, AnAnswerAfterARebuildUpdatesTheNewList)
{
    FavouritesFixture f;
    const int uid = askAboutAStruckFavourite(f);

    // Replaces the rows and records that the question was asked from. The answer has to find the
    // recipe in the new ones, both in the data and in the drawn icon.
    f.list().onWillEnter(); // built anew while the question is open
    ASSERT_TRUE(f.host.pressAlert(2));
    f.host.advance(100);

    EXPECT_EQ(f.recipeText(uid, "onplanner"), "0");
    EXPECT_EQ(f.list().list().records[0].onplanner, 0);
    EXPECT_EQ(f.iconOf(0), "images/icon_list_onplanner_1.png");
}

struct TitleCut {
    const char* device;
    std::size_t length;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TitleCut. Without it, a failure would print the parameter as raw bytes.
void PrintTo(const TitleCut& c, std::ostream* os) { *os << c.device << ", cut at " << c.length; }

class FavouritesTitleCut : public ::testing::TestWithParam<TitleCut> {};

TEST_P(FavouritesTitleCut, ATitleOneLongerThanTheCutEndsAtItsLastBlank)
{
    FavouritesFixture f(GetParam().device);
    const std::int64_t uid = f.recipesOf(2, 1)[0];
    const std::size_t cut = GetParam().length;
    // For a cut of 60 this gives 55 letters; the blank and "bcdef" bring the title to 61. The cut
    // falls inside the last word, so the text goes back to the blank and ends in " ...".
    const std::string head = std::string(cut - 5, 'a');
    EXPECT_TRUE(f.db().execute("UPDATE olvapp_recipe SET title = ? WHERE uid = ?", {head + " bcdef", uid})); // cut + 1 long
    f.markFavourites({uid});
    f.openList();

    EXPECT_TRUE(f.host.findText(head + " ...").has_value()) << f.host.describeScreen();
}

// The device names become part of the test names, which must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Devices, FavouritesTitleCut,
                         ::testing::Values(TitleCut{"iphone", 60}, TitleCut{"ipad", 120}),
                         [](const auto& info) { return std::string(info.param.device); });

TEST(FavouritesList, AnotherCategoryComesLastAndTheSwipeReachesIt)
{
    FavouritesFixture f;
    EXPECT_TRUE(f.db().execute("INSERT INTO olvapp_recipecat (uid, title) VALUES (11, 'Eingekochtes')"));
    const std::int64_t preserve = f.recipesOf(6, 1)[0];
    // Must be read before the UPDATE below. Once the first recipe has left category 6, index 1
    // would mean a different recipe.
    const std::int64_t cake = f.recipesOf(6, 2)[1];
    const std::int64_t drink = f.recipesOf(10, 1)[0];
    EXPECT_TRUE(f.db().execute("UPDATE olvapp_recipe SET category = 11 WHERE uid = ?", {preserve}));
    f.markFavourites({preserve, cake, drink});
    f.openList();

    EXPECT_EQ(f.state().favoriteRecipeList.items(), (std::vector<std::int64_t>{drink, cake, preserve}));
    const auto heading = f.host.findText("EINGEKOCHTES");
    const auto cakes = f.host.findText("GEBACKENES");
    ASSERT_TRUE(heading && cakes) << f.host.describeScreen();
    EXPECT_GT(heading->text->stageBounds().yMin, cakes->text->stageBounds().yMin);

    // Record 1 is the cake, the last recipe before the new category, so the swipe has to cross a
    // heading to reach the preserve.
    f.host.tapAt(centreOf(*f.table().rowView(f.list().displayRowOf(1))));
    f.host.advance(600);
    const float y = f.host.platform().contentArea().height * 0.3f;
    f.host.drag({240.0f, y}, {80.0f, y}, 200);
    f.host.advance(600);
    EXPECT_EQ(f.state().favoriteRecipeListLastViewedID, preserve);
    EXPECT_EQ(f.state().favoriteRecipeListLastViewedIndex, 3);
}

TEST(FavouritesList, TheBackKeyAsksToQuit)
{
    FavouritesFixture f;
    f.markFavourites({f.recipesOf(3, 1)[0]});
    f.openList();
    f.host.key("back");
    f.host.advance(100);
    EXPECT_EQ(f.host.platform().alerts()->current() ? f.host.platform().alerts()->current()->message : "",
              "Möchtest Du die App wirklich beenden?");
    // The first button declines, so the app keeps running and the list stays on screen.
    ASSERT_TRUE(f.host.pressAlert(1));
    f.host.advance(100);
    EXPECT_EQ(f.onScreen(), "R6_merkliste");
}

TEST(FavouritesList, ARowsPageLeadsToTheLexiconAndTheBackKeyReturnsToIt)
{
    // This fixture brings tapOnPage, which the ingredient line needs. The helpers of
    // FavouritesFixture are absent here, so the list is fetched and cast by hand.
    testing::RecipePageFixture f;
    EXPECT_TRUE(setRecipeFavorite(f.db(), 1, true)); // "Arme Ritter mit Apfelkompott", with "2 Äpfel"
    f.go("R6_merkliste");
    auto& list = dynamic_cast<R6_merkliste&>(*f.scene("R6_merkliste"));
    f.host.tapAt(centreOf(*list.table()->rowView(list.displayRowOf(0))));
    f.host.advance(600);
    ASSERT_EQ(f.onScreen(), "R7_merklistenrezept");

    ASSERT_TRUE(f.tapOnPage("2 Äpfel"));
    EXPECT_EQ(f.onScreen(), "R4_lexikondetail");
    f.host.key("back");
    f.host.advance(600);
    EXPECT_EQ(f.onScreen(), "R7_merklistenrezept");
    EXPECT_TRUE(f.shows("Arme Ritter mit Apfelkompott"));

    // A single step must lead from the recipe to the list, so the visit to the lexicon may not
    // leave an entry of its own in the history.
    f.app().navigation().historyBack();
    f.host.advance(600);
    EXPECT_EQ(f.onScreen(), "R6_merkliste");
    EXPECT_EQ(f.navTitle(), "1 Lieblingsrezept");
}

} // namespace
} // namespace olv
