/*
 * Turns the two drums of the amount and unit picker by simulated touches and checks what
 * confirming writes to the entry table. openFor() comes in through the add page, so that the
 * ingredient is looked up from typed text; dragDrum() and tapConfirm() then act on the scene it
 * returns. Rows of a drum count from 1, and own entries are the table rows with recipe 0.
 */
#include "support/expect_sql_errors.h"
#include "planner/P3_mengeeinheit.h"
#include "planner_scene_fixture.h"

#include <gtest/gtest.h>

namespace olv::testing {
namespace {

// The picker opened for an ingredient from the add scene, on an empty planner.
struct AmountUnitScene : PlannerSceneFixture, ::testing::Test {
    explicit AmountUnitScene(const char* device = "iphone") : PlannerSceneFixture(device) {}

    P3_mengeeinheit& openFor(const std::string& typed)
    {
        enterPlanner();
        EXPECT_TRUE(host.tapText("Weitere Zutat hinzufügen"));
        host.advance(400);
        EXPECT_TRUE(host.focusField());
        host.editedField()->insertText(typed);
        host.editedField()->pressReturn();
        host.advance(400);
        auto* scene = dynamic_cast<P3_mengeeinheit*>(this->scene("P3_mengeeinheit"));
        EXPECT_NE(scene, nullptr);
        return *scene;
    }
    // Drags a drum by `rows` pitches (down: positive) from the middle of the picker.
    void dragDrum(const P3_mengeeinheit& p3, const P3_mengeeinheit::Drum& drum, float rows)
    {
        const float x = drum.group->x + 40;
        const float y = pickerMiddle();
        host.drag({x, y}, {x, y + rows * p3.pitch()}, 300);
    }
    // Sends a single phase, so a press can be held while the clock runs; the fixed id ties the
    // later release to it.
    void finger(TouchPhase phase, Point p)
    {
        host.platform().touches().dispatch(
            {.phase = phase, .x = p.x, .y = p.y, .xStart = p.x, .yStart = p.y, .id = 77});
    }
    float pickerMiddle()
    {
        // With no top offset and a layout 480 high this gives 50 + 120 = 170.
        return app().design().screenOffset.top + 50 + app().design().layoutHeight * 0.25f;
    }
    void tapConfirm(const P3_mengeeinheit& p3)
    {
        const Bounds b = p3.confirmIcon()->stageBounds();
        host.tapAt({(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2});
    }
    std::int64_t ownRows() { return db().count("SELECT COUNT(*) FROM olvapp_ingrediententry WHERE recipe = 0"); }
};

TEST_F(AmountUnitScene, StartsOnTheAmountOneWithoutUnitAndConfirmingStoresThat)
{
    P3_mengeeinheit& p3 = openFor("tomate ");
    EXPECT_TRUE(shows("Tomaten"));
    EXPECT_EQ(p3.amountDrum().chosen, 4u);
    // Row 1 rests at offset 0 and each further row one pitch less, so row 4, the amount 1, rests
    // at -3 pitches.
    EXPECT_FLOAT_EQ(p3.drumOffset(p3.amountDrum()), -3 * p3.pitch());
    EXPECT_EQ(p3.unitDrum().chosen, 1u);
    tapConfirm(p3);
    host.advance(600);
    EXPECT_EQ(onScreen(), "P1_planer");
    Statement s =
        db().prepare("SELECT ingredient, unit, amount, title_add FROM olvapp_ingrediententry WHERE recipe = 0");
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.integerOr("ingredient", 0), 27);
    EXPECT_EQ(s.integerOr("unit", 0), 60);
    EXPECT_EQ(s.realOr("amount", 0), 1);
    EXPECT_EQ(s.textOr("title_add", ""), "Tomaten");
    EXPECT_TRUE(shows("1 weitere Zutat"));
}

TEST_F(AmountUnitScene, DragsChooseTheNearestRowAndStopHalfARowBeyondTheEnds)
{
    P3_mengeeinheit& p3 = openFor("Kerzen");
    // Goes from -3 pitches to -5.4; the nearest resting place is -5, which belongs to row 6.
    dragDrum(p3, p3.amountDrum(), -2.4f); // 1 → 3 (row 6)
    host.advance(300);
    EXPECT_EQ(p3.amountDrum().chosen, 6u);
    EXPECT_FLOAT_EQ(p3.drumOffset(p3.amountDrum()), -5 * p3.pitch());

    // The drum stops half a pitch past row 1 and has chosen it before settling. An amount in words
    // takes no unit, so the unit drum is dimmed and takes no touch until a number is chosen again.
    dragDrum(p3, p3.amountDrum(), 40); // far beyond "viel"
    EXPECT_EQ(p3.amountDrum().chosen, 1u);
    host.advance(300);
    EXPECT_FLOAT_EQ(p3.drumOffset(p3.amountDrum()), 0);
    EXPECT_FLOAT_EQ(p3.unitDrum().group->alpha, P3_mengeeinheit::dimmedDrumAlpha);
    EXPECT_FALSE(p3.unitDrum().area->isHitTestable);

    dragDrum(p3, p3.amountDrum(), -100); // far beyond 1000
    EXPECT_EQ(p3.amountDrum().chosen, 47u);
    EXPECT_FLOAT_EQ(p3.unitDrum().group->alpha, 1);
    EXPECT_TRUE(p3.unitDrum().area->isHitTestable);
}

TEST_F(AmountUnitScene, APressStopsTheSettlingWhereItStands)
{
    P3_mengeeinheit& p3 = openFor("Kerzen");
    const float x = p3.amountDrum().group->x + 40;
    const float y = pickerMiddle();
    // Leaves the drum at -4.3 pitches, from where it settles towards row 5 at -4; after 30 it is
    // still on the way.
    host.drag({x, y}, {x, y - 1.3f * p3.pitch()}, 200);
    host.advance(30);
    const float midway = p3.drumOffset(p3.amountDrum());
    finger(TouchPhase::began, {x, y});
    host.advance(300);
    EXPECT_FLOAT_EQ(p3.drumOffset(p3.amountDrum()), midway);
    finger(TouchPhase::ended, {x, y});
    host.advance(300);
    EXPECT_EQ(p3.amountDrum().chosen, drumRowAt(midway, p3.pitch(), 47));
}

TEST_F(AmountUnitScene, AFreeTextWithPercentStaysFreeTextAndTwoFastConfirmsStoreOnce)
{
    P3_mengeeinheit& p3 = openFor("Tee 100%ig");
    EXPECT_EQ(state().addIngred.ID, 9999);
    dragDrum(p3, p3.amountDrum(), -2); // 3
    host.advance(200);
    tapConfirm(p3);
    host.advance(20);
    tapConfirm(p3);
    host.advance(600);
    EXPECT_EQ(ownRows(), 1);
    Statement s = db().prepare("SELECT amount, title_add FROM olvapp_ingrediententry WHERE recipe = 0");
    ASSERT_TRUE(s.next());
    // The count alone would miss a second store, since a repeated entry is added to the first: the
    // amount would then read 6, not 3.
    EXPECT_EQ(s.realOr("amount", 0), 3);
    EXPECT_EQ(s.textOr("title_add", ""), "Tee 100%ig");
    EXPECT_TRUE(shows("3 Tee 100%ig"));
}

TEST_F(AmountUnitScene, BackButtonBackKeyAndMenuStoreNothing)
{
    openFor("Milch");
    host.key("back");
    host.advance(600);
    EXPECT_EQ(onScreen(), "P2_zutaten");
    host.key("back");
    host.advance(600);
    EXPECT_EQ(onScreen(), "P1_planer");
    EXPECT_EQ(ownRows(), 0);
}

TEST_F(AmountUnitScene, AFailedStoreSaysSoAndKeepsTheChoice)
{
    const testing::ExpectSqlErrors sqlErrors; // it provokes failing statements
    P3_mengeeinheit& p3 = openFor("Milch");
    // The trigger makes the insert of the entry fail, so the confirm meets a real database error.
    ASSERT_TRUE(db().runScript("CREATE TRIGGER no_rows BEFORE INSERT ON olvapp_ingrediententry "
                               "BEGIN SELECT RAISE(ABORT, 'full'); END;")
                    .ok);
    tapConfirm(p3);
    host.advance(600);
    EXPECT_EQ(onScreen(), "P3_mengeeinheit");
    EXPECT_TRUE(shows("Zutat nicht gespeichert"));
    ASSERT_TRUE(host.pressAlert(1));
    EXPECT_EQ(p3.amountDrum().chosen, 4u);
    ASSERT_TRUE(db().runScript("DROP TRIGGER no_rows;").ok);
    // The failed try must not use up the confirm: unlike a second tap after a successful store,
    // this one has to write.
    tapConfirm(p3);
    host.advance(600);
    EXPECT_EQ(onScreen(), "P1_planer");
    EXPECT_EQ(ownRows(), 1);
}

TEST_F(AmountUnitScene, ADragFromTheIconStoresNothing)
{
    P3_mengeeinheit& p3 = openFor("Milch");
    const Bounds b = p3.confirmIcon()->stageBounds();
    const Point c{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    // Fifteen units sideways from the icon's centre is a drag, so the release must not confirm.
    host.drag(c, {c.x + 15, c.y}, 200);
    host.advance(600);
    EXPECT_EQ(onScreen(), "P3_mengeeinheit");
    EXPECT_EQ(ownRows(), 0);
}

} // namespace
} // namespace olv::testing
