/*
 * Runs recipe pages inside the started app and checks what they draw, what they write to the
 * database and what they leave in the history. A test first changes rows or navigation fields,
 * then opens the page, because the page takes its content from both on entry. Results are read
 * back from the scene's texts and images, from the navigation state or from the ingredient
 * entries. shows() looks for text on the screen, while textsOf() also finds text that is scrolled
 * away. Each test builds its own fixture, so its changes to rows and state start from a newly
 * started app.
 */
#include "recipe/recipe_page_fixture.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

using testing::RecipePageFixture;

TEST(RecipePage, OpensFromTheResultAtItsPortions)
{
    RecipePageFixture f;
    f.openFromResult({1, 2, 3}, 1);
    ASSERT_EQ(f.onScreen(), "R3_rezept");
    EXPECT_EQ(f.navTitle(), "Rezept 1 von 3");
    for (const char* text : {"FRÜHSTÜCK", "Arme Ritter mit Apfelkompott", "KOCHPATE", "Anna Berger", "ZUTATEN",
                             "für 2 Portionen", "ANPASSEN", "2 Äpfel", "4 Scheiben Brot", "2 Eier"}) {
        EXPECT_TRUE(f.shows(text)) << text;
    }
    // These texts may lie below the visible part, so they are counted in the scene's tree. A count
    // of exactly one also catches a section that is drawn twice.
    for (const char* text : {"0,3 Zitrone", "GEWÜRZE", "Zimt", "ZUBEREITUNG", "1.", "ZUBEREITUNGSZEIT",
                             "25 Minuten", "GUTEN APPETIT!", "Weitere Rezepte finden sich unter",
                             "www.olvenar.example", "MERKEN", "PLANEN", "zur Merkliste", "zur Planerliste"}) {
        EXPECT_EQ(f.textsOf("R3_rezept", text).size(), 1u) << text;
    }
    EXPECT_TRUE(f.textsOf("R3_rezept", "FRÜHSTÜCK  (neu)").empty());
    EXPECT_TRUE(f.textsOf("R3_rezept", "Dieses Rezept ist mit dem letzten Update hinzugekommen.").empty());
    // Entering wrote the scaled amounts: 2 portions of a recipe for 2 persons.
    EXPECT_EQ(f.entryColumn(1, "amount_planner"), f.entryColumn(1, "amount"));
}

// The seven ingredient lines hold a placeholder right after the switch. At 100 ms the real text is
// there with alpha 0.2, and at 200 ms it is fully opaque.
TEST(RecipePage, LinesReadEmptyUntilTheirFadeHasRun)
{
    RecipePageFixture f;
    NavigationState& s = f.state();
    s.searchRecipeList = std::vector<std::int64_t>{1};
    s.lastViewedRecipeID = s.recipeResultListID = 1;
    s.lastViewedRecipeIndex = 1;
    // Switches the scene directly, without advancing the clock, so that the next check sees the
    // lines before their fade.
    f.app().scenes().switchToScene("R3_rezept", SceneTransition::none, 0);
    EXPECT_EQ(f.textsOf("R3_rezept", "Zutat noch leer").size(), 7u);
    f.host.advance(100);
    EXPECT_TRUE(f.textsOf("R3_rezept", "Zutat noch leer").empty());
    EXPECT_FLOAT_EQ(f.textsOf("R3_rezept", "2 Äpfel").front()->alpha, 0.2f);
    f.host.advance(100);
    EXPECT_FLOAT_EQ(f.textsOf("R3_rezept", "2 Äpfel").front()->alpha, 1.0f);
}

TEST(RecipePage, IdZeroShowsRecipeOneAndRecordsIt)
{
    RecipePageFixture f;
    // The search scene has put its first recipe there; a chef's page leaves 0.
    f.state().lastViewedRecipeID = f.state().recipeResultListID = 0;
    f.go("R3_rezept");
    EXPECT_TRUE(f.shows("Arme Ritter mit Apfelkompott"));
    EXPECT_EQ(f.navTitle(), "ohne Titel");
    f.go("R6_merkliste");
    ASSERT_FALSE(f.state().navPath2.empty());
    // The entry is read after leaving the page. It holds the recipe that was shown, 1, and not the
    // 0 in the state, so going back finds the same recipe.
    EXPECT_EQ(f.state().navPath2.back(), (NavPathEntry{"R3_rezept", 1}));
}

TEST(RecipePage, PlannerPageRecordsTheUnsetIdAsZero)
{
    RecipePageFixture f;
    f.state().recipeOnPlannerAmount = 2;
    f.go("P6_planerrezept");
    EXPECT_TRUE(f.shows("Arme Ritter mit Apfelkompott"));
    // Without a planner id there is no position to name, so the title is the bare amount.
    EXPECT_EQ(f.navTitle(), "2");
    f.go("P1_planer");
    ASSERT_FALSE(f.state().navPath2.empty());
    // Unlike the search page, the planner page records 0 here although it showed recipe 1.
    EXPECT_EQ(f.state().navPath2.back(), (NavPathEntry{"P6_planerrezept", 0}));
}

TEST(RecipePage, CategoryFixesAndTheFreshMarks)
{
    RecipePageFixture f;
    EXPECT_TRUE(f.db().execute("UPDATE olvapp_recipe SET category = 5, fresh = '1' WHERE uid = 1"));
    EXPECT_TRUE(f.db().execute("UPDATE olvapp_recipe SET category = 2 WHERE uid = 2"));
    f.openFromResult({1, 2}, 1);
    EXPECT_TRUE(f.shows("SÜSSSPEISE  (neu)"));
    EXPECT_EQ(f.shownImagesOf("R3_rezept", "icon_fresh_darkgreen_200").size(), 2u); // beside the line, in the band
    EXPECT_EQ(f.textsOf("R3_rezept", "Dieses Rezept ist mit dem letzten Update hinzugekommen.").size(), 1u);
    // Opens the same scene again with a recipe that is not fresh: the marks of the one before must
    // not remain.
    f.openFromResult({1, 2}, 2);
    EXPECT_TRUE(f.shows("VORSPEISE"));
    EXPECT_TRUE(f.shownImagesOf("R3_rezept", "icon_fresh").empty());
}

TEST(RecipePage, MissingRecipeOrCategoryShowsTheFrameWithOneLine)
{
    RecipePageFixture f;
    EXPECT_TRUE(f.db().execute("UPDATE olvapp_recipe SET category = 77 WHERE uid = 2"));
    // Recipe 2 has a row whose category does not resolve, and 999 has no row. Both must end in the
    // same frame.
    for (int uid : {2, 999}) {
        SCOPED_TRACE(uid);
        f.openFromResult({1, uid, 3}, 2);
        EXPECT_TRUE(f.shows("Dieses Rezept ist nicht verfügbar."));
        // The position comes from the list in the navigation state, so it is right even when the
        // recipe cannot be read.
        EXPECT_EQ(f.navTitle(), "Rezept 2 von 3");
        EXPECT_TRUE(f.textsOf("R3_rezept", "ZUTATEN").empty());
        EXPECT_EQ(f.page("R3_rezept").picker(), nullptr);
        f.page("R3_rezept").togglePlanner(); // nothing to toggle
        f.page("R3_rezept").toggleFavorite();
    }
    // The toggles were called on a page without a recipe, so the stored flags of recipe 2 must be
    // unchanged.
    EXPECT_EQ(f.recipeText(2, "onplanner"), "0");
    EXPECT_EQ(f.recipeText(2, "favorite"), "0");
    // The page still shows the missing recipe 999 at position 2. Swiping must work from there too,
    // or the reader would be stuck; it leads to recipe 3 on the second page of the pair.
    f.swipe(true);
    EXPECT_EQ(f.onScreen(), "R3_rezept2");
    EXPECT_TRUE(f.shows("Haferflocken über Nacht mit Banane"));
}

// An unknown chef costs the page its chef box and nothing else, unlike an unknown category, which
// takes away the whole recipe.
TEST(RecipePage, ChefWithoutRowLeavesNoBox)
{
    RecipePageFixture f;
    EXPECT_TRUE(f.db().execute("UPDATE olvapp_recipe SET mentor = 999 WHERE uid = 1"));
    f.openFromResult({1}, 1);
    EXPECT_TRUE(f.shows("ZUTATEN"));
    EXPECT_TRUE(f.textsOf("R3_rezept", "KOCHPATE").empty());
}

// Amounts are scaled by portions / persons. With 0 or NULL persons the factor is 1, so the heading
// says 3 portions while the line stays at "2 Äpfel" and amount_planner equals amount.
TEST(RecipePage, WithoutPersonsTheBaseAmountsStand)
{
    RecipePageFixture f;
    for (const char* persons : {"0", "NULL"}) {
        SCOPED_TRACE(persons);
        EXPECT_TRUE(f.db().execute(std::string("UPDATE olvapp_recipe SET persons = ") + persons + ", portionen = 3 WHERE uid = 1"));
        f.openFromResult({1}, 1);
        EXPECT_TRUE(f.shows("für 3 Portionen"));
        EXPECT_TRUE(f.shows("2 Äpfel"));
        EXPECT_EQ(f.entryColumn(1, "amount_planner"), f.entryColumn(1, "amount"));
    }
    // The reverse gap: with portionen NULL the number of persons is taken as the portions.
    EXPECT_TRUE(f.db().execute("UPDATE olvapp_recipe SET persons = 2, portionen = NULL WHERE uid = 1"));
    f.openFromResult({1}, 1);
    EXPECT_TRUE(f.shows("für 2 Portionen"));
}

TEST(RecipePage, OnlyIngredientsWithALexiconEntryLink)
{
    RecipePageFixture f;
    // Apfel links (entry 1); Rhabarber 0, Heidelbeere NULL, Spinat '' and Aubergine 51 do not.
    EXPECT_TRUE(f.db().execute("DELETE FROM olvapp_ingrediententry WHERE recipe = 1"));
    EXPECT_TRUE(f.db().execute("INSERT INTO olvapp_ingrediententry (recipe, ingredient, unit, amount) VALUES "
                   "(1, 1, 60, 2), (1, 15, 1, 300), (1, 16, 1, 100), (1, 41, 1, 200), (1, 55, 60, 1)"));
    f.openFromResult({1}, 1);
    // One ingredient arrow and the spice row's, both tinted; the panels' links are white.
    std::size_t tinted = 0;
    for (const ImagePtr& arrow : f.shownImagesOf("R3_rezept", "icon_list30_white")) {
        tinted += arrow->tint == DesignTokens::Green100.color() ? 1 : 0;
    }
    EXPECT_EQ(tinted, 2u);

    // The tap itself must succeed, since tapOnPage returns false for a text it cannot reach. That
    // the scene stays the same then shows that the line has no link.
    for (const char* line : {"300 g Rhabarber", "100 g Heidelbeeren", "200 g Spinat", "1 Aubergine"}) {
        ASSERT_TRUE(f.tapOnPage(line)) << line;
        EXPECT_EQ(f.onScreen(), "R3_rezept") << line;
    }
    // Comes last because this tap leaves the page. The lexicon gets the entry's id and the title
    // in the plural, as the line shows it.
    ASSERT_TRUE(f.tapOnPage("2 Äpfel"));
    EXPECT_EQ(f.onScreen(), "R4_lexikondetail");
    EXPECT_EQ(f.state().recipeLexID, 1);
    EXPECT_EQ(f.state().recipeLexTitle, "Äpfel");
}

TEST(RecipePage, ALongSpiceListMakesItsRowTaller)
{
    RecipePageFixture f;
    // Gives recipe 3 the whole spice table, so that the list needs several lines of text.
    EXPECT_TRUE(f.db().execute("INSERT INTO olvapp_recipe_spice_mm (uid_local, uid_foreign) SELECT 3, uid FROM olvapp_spice"));
    f.openFromResult({3}, 1);
    const float listButton = f.app().design().buttonHeight.listButton;
    std::vector<RectPtr> rows;
    RecipePageFixture::collect<Rect>(f.scene("R3_rezept")->view(), rows, [](const Rect& r) {
        return r.fill == DesignTokens::Green40.color();
    });
    ASSERT_FALSE(rows.empty());
    const RectPtr spiceRow = rows.back(); // the ingredient rows come first
    std::vector<TextPtr> spices;
    // The length limit keeps out a short text that merely contains "Salz", such as a single
    // ingredient line.
    RecipePageFixture::collect<Text>(f.scene("R3_rezept")->view(), spices, [](const Text& t) {
        return t.text().find("Salz") != std::string::npos && t.text().size() > 60;
    });
    ASSERT_EQ(spices.size(), 1u);
    // Makes sure that the text really is too tall for an ordinary row; otherwise the two checks
    // below would not test the growth.
    EXPECT_GT(spices.front()->height(), 0.75f * listButton);
    // The row is the text's height plus 12, with the text starting 6 below the row's top, which
    // leaves 6 free at either end. A text 60 high would give a row of 72.
    EXPECT_FLOAT_EQ(spiceRow->height(), spices.front()->height() + 12.0f);
    EXPECT_FLOAT_EQ(spices.front()->y, spiceRow->y + 6.0f);
}

TEST(RecipePage, StepsFromTheTenthAreIndentedFurther)
{
    RecipePageFixture f;
    EXPECT_TRUE(f.db().execute("DELETE FROM olvapp_cookingstep WHERE recipe = 3"));
    // Inserted in counting order because steps are read by uid, and the page numbers them by their
    // place in that order.
    for (int i = 1; i <= 10; ++i) {
        EXPECT_TRUE(f.db().execute("INSERT INTO olvapp_cookingstep (recipe, description) VALUES (3, ?)",
                       {"Schritt " + std::to_string(i)}));
    }
    f.openFromResult({3}, 1);
    // The number is a text of its own, and leading spaces keep the step clear of it: five up to
    // step 9, seven from step 10, whose number is one digit wider.
    EXPECT_EQ(f.textsOf("R3_rezept", "     Schritt 9").size(), 1u);
    EXPECT_EQ(f.textsOf("R3_rezept", "       Schritt 10").size(), 1u);
    EXPECT_EQ(f.textsOf("R3_rezept", "10.").size(), 1u);
    const TextPtr ninth = f.textsOf("R3_rezept", "9.").front();
    const TextPtr tenth = f.textsOf("R3_rezept", "10.").front();
    EXPECT_GT(tenth->y, ninth->y);
}

TEST(RecipePage, EntryShowsWhatChangedElsewhere)
{
    RecipePageFixture f;
    f.openFromResult({1, 2}, 1);
    EXPECT_EQ(f.shownImagesOf("R3_rezept", "icon_rezept_titel_merken2").size(), 1u);
    f.go("R6_merkliste");
    // Changes the recipe while another scene is showing, as other parts of the app can. The page
    // must read its rows again on return instead of showing what it drew before.
    EXPECT_TRUE(f.db().execute("UPDATE olvapp_recipe SET favorite = '1', onplanner = 1, portionen = 4 WHERE uid = 1"));
    // Returns through the history, so the recipe fields are not written again by openFromResult.
    f.app().navigation().historyBack();
    f.host.advance(500);
    ASSERT_EQ(f.onScreen(), "R3_rezept");
    EXPECT_TRUE(f.shows("für 4 Portionen"));
    // Recipe 1 is for 2 persons, so 4 portions give the factor 2: "2 Äpfel" becomes "4 Äpfel", and
    // the entry rewrites amount_planner to twice the amount.
    EXPECT_TRUE(f.shows("4 Äpfel"));
    EXPECT_EQ(f.shownImagesOf("R3_rezept", "icon_rezept_titel_merken4").size(), 1u);
    EXPECT_EQ(f.shownImagesOf("R3_rezept", "icon_rezept_titel_planer2").size(), 1u);
    EXPECT_EQ(f.shownImagesOf("R3_rezept", "icon_rezept_fuss_kreis_planer2").size(), 1u);
    EXPECT_EQ(f.entryColumn(1, "amount_planner").front(), 2 * f.entryColumn(1, "amount").front());
}

} // namespace
} // namespace olv
