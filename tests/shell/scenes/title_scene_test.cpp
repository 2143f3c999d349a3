#include "shell/database/recipe_database_start.h"
#include "shell/scenes/T_titel.h"
#include "shell/support/started_app_fixture.h"
#include "support/database_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace olv {
namespace {

using testing::StartedAppFixture;

// The alphas of the four photographs, in slideshow order; -1 for one not yet made.
std::vector<float> photographAlphas(StartedAppFixture& f)
{
    std::vector<float> alphas;
    for (std::string_view file : T_titel::photographs) {
        const auto found = f.imagesOf("T_titel", file);
        alphas.push_back(found.empty() ? -1.0f : found.front()->alpha);
    }
    return alphas;
}

std::shared_ptr<Rect> coverOf(StartedAppFixture& f)
{
    auto cover = std::dynamic_pointer_cast<Rect>(f.scene("T_titel")->view().children().back());
    EXPECT_NE(cover, nullptr);
    return cover;
}

TEST(TitleScene, TimelineFromTheCoverToTheHandOver)
{
    StartedAppFixture f;
    f.start();
    EXPECT_FLOAT_EQ(coverOf(f)->alpha, 1.0f);
    EXPECT_FALSE(f.chrome->barGroup()->isVisible);
    ASSERT_NE(f.chrome->tabBar(), nullptr);
    EXPECT_FLOAT_EQ(f.chrome->tabBar()->group()->alpha, 0.0f);
    EXPECT_EQ(f.chrome->currentTitle()->text(), ""); // still coming in
    f.host.advance(300);
    EXPECT_FLOAT_EQ(coverOf(f)->alpha, 1.0f);

    f.host.advance(100); // 400 ms
    EXPECT_FLOAT_EQ(coverOf(f)->alpha, 0.0f);
    EXPECT_EQ(photographAlphas(f), (std::vector<float>{1, -1, -1, -1}));
    EXPECT_EQ(f.chrome->currentTitle()->text(), "Krumlo Rezepte");

    f.host.advance(1250); // 1,650 ms: the first cross-fade half done
    const auto crossing = photographAlphas(f);
    EXPECT_NEAR(crossing[0], 0.5f, 0.02f);
    EXPECT_NEAR(crossing[1], 0.5f, 0.02f);

    f.host.advance(3150); // 4,800 ms
    EXPECT_EQ(photographAlphas(f), (std::vector<float>{0, 0, 0, 1}));
    EXPECT_EQ(f.onScreen(), "T_titel");

    f.host.advance(2800); // 7,600 ms
    EXPECT_EQ(f.onScreen(), "R1_suche");
    EXPECT_FALSE(f.app().scenes().isSceneLoaded("T_titel"));
    EXPECT_TRUE(f.chrome->barGroup()->isVisible);
    EXPECT_TRUE(f.host.findText("Krumlo Rezepte").has_value());
    EXPECT_FLOAT_EQ(f.scene("R1_suche")->view().alpha, 1.0f);
    EXPECT_TRUE(f.state().navPath2.empty());
    EXPECT_FALSE(f.state().NavBar.BackButtonisVisible);
    EXPECT_FLOAT_EQ(f.chrome->backButton()->alpha, 0.0f);
    EXPECT_TRUE(f.state().NavTitleHorizAnimation); // set back once the title cross-faded in place
}

TEST(TitleScene, HandOverCrossFadesTheTitleInPlace)
{
    StartedAppFixture f;
    f.start();
    f.host.advance(T_titel::handOverMs);
    EXPECT_FLOAT_EQ(f.chrome->incomingTitle()->x, f.app().navBarLayout().TitleIndentX);
}

// Left through the menu before the slideshow ends: the slideshow finds nothing to do,
// and the hand-over still comes, from the scene then on screen.
TEST(TitleScene, LeftEarlyTheSlideshowStopsAndTheHandOverStillComes)
{
    StartedAppFixture f;
    f.start();
    f.host.advance(1000);
    f.app().scenes().switchToScene("P1_planer", SceneTransition::fadeThrough, 200);
    f.host.advance(300);
    EXPECT_EQ(f.onScreen(), "P1_planer");
    EXPECT_FALSE(f.app().scenes().isSceneLoaded("T_titel"));
    EXPECT_TRUE(f.chrome->barGroup()->isVisible);
    EXPECT_TRUE(f.state().navPath2.empty());

    f.host.advance(6199); // 7,499 ms
    EXPECT_EQ(f.onScreen(), "P1_planer");
    f.host.advance(101);
    EXPECT_EQ(f.onScreen(), "R1_suche");
}

TEST(TitleScene, CountsRecipesAndChefsIntoTheState)
{
    StartedAppFixture f;
    f.start();
    const Database& db = f.app().olvDataBase();
    EXPECT_EQ(f.state().amountAvailRecipe, db.count("SELECT COUNT(*) FROM olvapp_recipe"));
    EXPECT_EQ(f.state().searchRecipeAmount, f.state().amountAvailRecipe);
    EXPECT_EQ(f.state().amountAvailMentor, db.count("SELECT COUNT(*) FROM olvapp_mentor"));
    EXPECT_GT(f.state().amountAvailMentor, 0);
}

// The label shows what the documents copy holds, such as a downloaded database's count.
TEST(TitleScene, TheLabelShowsTheRecipesOfTheLiveDatabase)
{
    StartedAppFixture f;
    const auto live = f.host.platform().config().documentsDir / std::string(recipeDatabaseName);
    std::filesystem::copy_file(testing::shippedDatabaseFile(), live);
    ASSERT_TRUE(Database::open(live)->execute("DELETE FROM olvapp_recipe WHERE uid > 23"));
    f.start();
    f.host.advance(400);
    EXPECT_TRUE(f.host.findText("23 Resterezepte von").has_value());
    EXPECT_TRUE(f.host.findText("Sterneköchen u.v.a.").has_value());
    EXPECT_TRUE(f.host.findText("+ Einkaufsplaner").has_value());
}

// The key handler start-up registered last: on the title scene it quits at once.
TEST(TitleScene, BackKeyQuitsWithoutAsking)
{
    StartedAppFixture f;
    f.start();
    f.host.advance(2000);
    f.host.key("back");
    EXPECT_TRUE(f.host.quitRequested());
    EXPECT_FALSE(f.host.platform().alerts()->isOpen());
    EXPECT_EQ(f.onScreen(), "T_titel");
}

} // namespace
} // namespace olv
