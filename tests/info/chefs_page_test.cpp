// The chefs page on a small fixture database: the order of the chefs, what a tap on a
// chef with several, one or no recipes hands over and opens, and when the page
// remembers its scroll offset.
#include "info/M9_kochpaten.h"
#include "shell/database/mentor_rows.h"
#include "shell/support/finger.h"
#include "shell/support/started_app_fixture.h"
#include "support/database_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace olv {
namespace {

using testing::centreOf;
using testing::StartedAppFixture;

// Three chefs of the catalog with recipes: Albrecht (uid 2) three, Anna Berger (uid 1)
// one; Aaron Berger (uid 911) shares her last name, has a later rowid and none.
constexpr const char* fixtureRows = R"sql(
INSERT INTO olvapp_mentor (uid, name, lastname, description) VALUES
  (911, 'Aaron', 'Berger', 'Kocht nur für sich selbst.');
INSERT INTO olvapp_recipe (uid, title, category, mentor, persons, portionen) VALUES
  (31, 'Cremige Brotsuppe', 1, 2, 2, 2),
  (32, 'Apfelauflauf', 1, 2, 2, 2),
  (33, 'Bratkartoffeln vom Vortag', 1, 2, 2, 2),
  (34, 'Nudelpfanne', 1, 1, 2, 2);
)sql";

struct ChefsPage : ::testing::Test {
    void start(const std::string& extraSql = "")
    {
        const auto path = f.host.platform().files().pathFor("olvapp-database2.sqlite", Folder::documents);
        ASSERT_TRUE(path);
        {
            Database db = testing::makeCatalogDatabase(*path);
            testing::runFixtureScript(db, std::string(fixtureRows) + extraSql);
        }
        f.start();
        f.host.advance(8000);
        open("M1_mehrstart");
        open("M9_kochpaten");
    }
    void open(const std::string& scene)
    {
        f.app().scenes().switchToScene(scene, SceneTransition::slideForward, 200);
        f.host.advance(1000);
    }
    M9_kochpaten& page() { return *dynamic_cast<M9_kochpaten*>(f.scene("M9_kochpaten")); }
    void tapChef(std::size_t row)
    {
        f.host.tapAt(centreOf(*page().rowAreas().at(row)));
        f.host.advance(1000);
    }
    ScrollView& scroller() { return page().page()->scrollView(); }

    StartedAppFixture f;
};

TEST_F(ChefsPage, ChefsStandByLastNameWithTiesInTheTablesOrder)
{
    start();
    const std::vector<MentorRow> rows = readMentorRows(f.app().olvDataBase());
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[0].lastname, "Albrecht");
    EXPECT_EQ(rows[1].firstname + " " + rows[1].lastname, "Anna Berger");
    EXPECT_EQ(rows[2].firstname + " " + rows[2].lastname, "Aaron Berger"); // first names play no part
    EXPECT_EQ(page().rowAreas().size(), rows.size());
    EXPECT_TRUE(f.host.findText("Anna Berger"));
    EXPECT_TRUE(f.host.findText("Alle Kochpaten"));
}

TEST_F(ChefsPage, AChefWithSeveralRecipesOpensTheResultListByTitle)
{
    start();
    f.state().scrollMemoDist["R2"] = 120;
    f.state().lastViewedRecipeIndex = 5;
    scroller().setContentOffset(scroller().contentOffset() + 30.0f);
    const float offset = scroller().contentOffset();
    tapChef(0);
    EXPECT_EQ(f.onScreen(), "R2_rezepteliste");
    EXPECT_EQ(f.state().searchRecipeList.items(), (std::vector<std::int64_t>{32, 33, 31}));
    EXPECT_EQ(f.state().searchRecipeAmount, 3);
    EXPECT_EQ(f.state().recipeResultListID, 32);
    EXPECT_EQ(f.state().lastViewedRecipeID, 32);
    EXPECT_EQ(f.state().lastViewedRecipeIndex, 5); // the list's own row tap sets it
    EXPECT_EQ(f.state().scrollMemoDist["R2"], 0);
    EXPECT_EQ(f.state().scrollMemoDist["M3"], std::floor(offset));

    // Back with the navigation bar: the page as it was left, at the tapped position.
    f.app().navigation().historyBack();
    f.host.advance(1000);
    EXPECT_EQ(f.onScreen(), "M9_kochpaten");
    EXPECT_TRUE(f.host.findText("Alle Kochpaten"));
    EXPECT_FLOAT_EQ(scroller().contentOffset(), std::floor(offset));
}

TEST_F(ChefsPage, AChefWithOneRecipeOpensTheRecipePage)
{
    start();
    tapChef(1);
    EXPECT_EQ(f.onScreen(), "R3_rezept");
    EXPECT_EQ(f.state().searchRecipeList.items(), std::vector<std::int64_t>{34});
    EXPECT_EQ(f.state().searchRecipeAmount, 1);
    EXPECT_EQ(f.state().recipeResultListID, 34);
    EXPECT_EQ(f.state().lastViewedRecipeID, 34);
    EXPECT_EQ(f.state().lastViewedRecipeIndex, 1);
}

TEST_F(ChefsPage, AChefWithoutRecipesOpensNothingAndWritesNothing)
{
    start();
    const SharedList<std::int64_t> before = f.state().searchRecipeList;
    const int amount = f.state().searchRecipeAmount;
    tapChef(2);
    EXPECT_EQ(f.onScreen(), "M9_kochpaten");
    EXPECT_TRUE(f.state().searchRecipeList.isSameListAs(before));
    EXPECT_EQ(f.state().searchRecipeAmount, amount);
    EXPECT_EQ(f.state().scrollMemoDist["M3"], 0);
}

TEST_F(ChefsPage, ASwipeStoresTheOffsetTheBackKeyDoesNot)
{
    start();
    scroller().setContentOffset(scroller().contentOffset() + 40.0f);
    const float offset = scroller().contentOffset();
    f.host.key("back");
    f.host.advance(1000);
    EXPECT_EQ(f.onScreen(), "M1_mehrstart");
    EXPECT_EQ(f.state().scrollMemoDist["M3"], 0);

    open("M9_kochpaten");
    scroller().setContentOffset(offset);
    const float y = f.host.platform().contentArea().height * 0.6f;
    f.host.drag({260.0f, y}, {40.0f, y}, 300);
    f.host.advance(1000);
    EXPECT_EQ(f.onScreen(), "M10_impressum");
    EXPECT_EQ(f.state().scrollMemoDist["M3"], std::floor(offset));

    // Unloaded and built again, the page still opens at the stored offset.
    f.app().scenes().unloadScene("M9_kochpaten");
    f.host.advance(10);
    open("M9_kochpaten");
    EXPECT_FLOAT_EQ(scroller().contentOffset(), std::floor(offset));
}

TEST_F(ChefsPage, AnEmptyChefTableGivesTheBandAndOneScreen)
{
    start("DELETE FROM olvapp_mentor;");
    EXPECT_TRUE(page().rowAreas().empty());
    const DesignTokens& d = f.app().design();
    EXPECT_FLOAT_EQ(scroller().contentHeight(),
                    d.scrollerLayout.LayoutStart + d.visibleScreenHeight + d.scrollerLayout.bottomOffset);
    EXPECT_TRUE(f.host.findText("Kochpaten"));
}

} // namespace
} // namespace olv
