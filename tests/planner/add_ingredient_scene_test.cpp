/*
 * Plays the page where an ingredient is typed or picked from a letter group's suggestions, on a
 * started app from the empty planner up to the amount picker. open() taps its way to the page; a
 * test then has to focus the field before type(), since text goes into the field being edited.
 * What the page hands on is read from state().addIngred, as ID and title. Between steps the host's
 * clock is advanced so that fades and page changes can end.
 */
#include "planner/P2_zutaten.h"
#include "planner_scene_fixture.h"

#include <gtest/gtest.h>

namespace olv::testing {
namespace {

// The empty planner, then "Weitere Zutat hinzufügen".
struct AddIngredientScene : PlannerSceneFixture, ::testing::Test {
    // The device is a parameter so that the Android fixture below can reuse the helpers; the
    // default lets TEST_F construct this one.
    explicit AddIngredientScene(const char* device = "iphone") : PlannerSceneFixture(device) {}

    P2_zutaten& open()
    {
        enterPlanner();
        // EXPECT rather than ASSERT, because googletest's ASSERT macros return without a value and
        // open() returns a reference.
        EXPECT_TRUE(host.tapText("Weitere Zutat hinzufügen"));
        host.advance(400);
        // The local variable hides the fixture's scene() even in its own initializer, hence the
        // this->.
        auto* scene = dynamic_cast<P2_zutaten*>(this->scene("P2_zutaten"));
        EXPECT_NE(scene, nullptr);
        return *scene;
    }
    TextField& editedField()
    {
        TextField* field = host.editedField();
        EXPECT_NE(field, nullptr);
        return *field;
    }
    void type(const std::string& text) { editedField().insertText(text); }
    float menuAlpha() { return chrome->menuButton()->alpha; }
    float backAlpha() { return chrome->backButton()->alpha; }
};

TEST_F(AddIngredientScene, EditingDimsTheSceneAndTakesTheBarButtonsUntilTheDimLayerIsTapped)
{
    P2_zutaten& p2 = open();
    EXPECT_TRUE(shows(P2_zutaten::placeholderText));
    EXPECT_FLOAT_EQ(backAlpha(), 1);
    ASSERT_TRUE(host.focusField());
    host.advance(400);
    EXPECT_TRUE(p2.isEditing());
    EXPECT_FLOAT_EQ(p2.dimLayer()->alpha, P2_zutaten::dimAlpha);
    EXPECT_TRUE(p2.dimLayer()->isHitTestable);
    EXPECT_FALSE(shows(P2_zutaten::placeholderText));
    EXPECT_FLOAT_EQ(menuAlpha(), 0);
    EXPECT_FLOAT_EQ(backAlpha(), 0);

    // The keyboard closes another way: the buttons come back, the dim layer stays.
    editedField().endEditing();
    host.advance(400);
    EXPECT_FLOAT_EQ(menuAlpha(), 1);
    EXPECT_FLOAT_EQ(backAlpha(), 1);
    EXPECT_FLOAT_EQ(p2.dimLayer()->alpha, P2_zutaten::dimAlpha);
    host.tapAt({45, 200}); // on a letter button, under the dim layer: the layer takes it
    host.advance(400);
    EXPECT_FLOAT_EQ(p2.dimLayer()->alpha, 0);
    EXPECT_FALSE(p2.dimLayer()->isHitTestable);
    EXPECT_TRUE(shows(P2_zutaten::placeholderText));
    EXPECT_EQ(onScreen(), "P2_zutaten");

    // With a text the placeholder stays away.
    ASSERT_TRUE(host.focusField());
    type("Ei");
    // The dim layer takes this tap as well; it ends the editing but leaves the text in place.
    host.tapAt({200, 400});
    host.advance(400);
    EXPECT_FALSE(p2.isEditing());
    EXPECT_FALSE(shows(P2_zutaten::placeholderText));
    EXPECT_TRUE(shows("Ei"));
}

TEST_F(AddIngredientScene, TheFieldKeepsOnlyWhatTheRulesAllow)
{
    open();
    ASSERT_TRUE(host.focusField());
    // Typed one at a time, because the rules run after each change: the blank after "rote" is kept
    // while it is the last character, and the final dot is dropped.
    for (const char* c : {"r", "o", "t", "e", " ", "B", "e", "t", "e", "."}) {
        type(c);
    }
    EXPECT_EQ(editedField().text(), "rote Bete");
    // Five steps left in all take the caret from the end of the 9 characters to just behind "rote"
    // (9 - 5 = 4); the four deletions then remove exactly that word.
    editedField().moveCaret(CaretMove::left);
    for (int i = 0; i < 4; ++i) {
        editedField().moveCaret(CaretMove::left);
    }
    for (int i = 0; i < 4; ++i) {
        editedField().deleteBackward();
    }
    EXPECT_EQ(editedField().text(), ""); // the first word gone leaves a leading blank: emptied
    // Sixteen letters of two bytes each make 32 bytes; the limit is 30, so fifteen stay.
    type("ÄÖÜäöüßÄÖÜäöüßÄÖ");
    EXPECT_EQ(editedField().text(), "ÄÖÜäöüßÄÖÜäöüßÄ");
}

TEST_F(AddIngredientScene, ReturnSubmitsTheTrimmedTextAndOpensThePickerWithThePluralTitle)
{
    open();
    ASSERT_TRUE(host.focusField());
    type("tomate ");
    editedField().pressReturn();
    host.advance(400);
    EXPECT_EQ(onScreen(), "P3_mengeeinheit");
    EXPECT_EQ(state().addIngred.ID, 27);
    EXPECT_EQ(state().addIngred.title, "Tomaten");
    EXPECT_EQ(host.platform().textInput().topmostShown(), nullptr);
    EXPECT_FLOAT_EQ(menuAlpha(), 1);
}

TEST_F(AddIngredientScene, ReturnOnAnEmptyFieldOnlyFinishesEditing)
{
    P2_zutaten& p2 = open();
    ASSERT_TRUE(host.focusField());
    editedField().pressReturn();
    host.advance(400);
    EXPECT_EQ(onScreen(), "P2_zutaten");
    EXPECT_FALSE(p2.isEditing());
    EXPECT_TRUE(shows(P2_zutaten::placeholderText));
}

TEST_F(AddIngredientScene, LeavingWhileEditingRemovesTheFieldAndBringsTheButtonsBack)
{
    open();
    ASSERT_TRUE(host.focusField());
    type("Quark");
    // The key is pressed with the field still open, so leaving has to end the edit too: the field
    // goes and the bar buttons return.
    host.key("back");
    host.advance(600);
    EXPECT_EQ(onScreen(), "P1_planer");
    EXPECT_EQ(host.platform().textInput().topmostShown(), nullptr);
    EXPECT_EQ(host.editedField(), nullptr);
    EXPECT_FALSE(shows("Quark"));
    EXPECT_FLOAT_EQ(menuAlpha(), 1);
    EXPECT_FLOAT_EQ(backAlpha(), 1);
}

TEST_F(AddIngredientScene, LeavingThroughTheMenuLetsTheMenuCloseFully)
{
    open();
    chrome->showNavOverlay();
    host.advance(400);
    ASSERT_TRUE(host.tapText("Goldene Regeln"));
    host.advance(50); // the menu's fade-out is running when the scene is left
    host.advance(1000);
    EXPECT_EQ(onScreen(), "G1_regelnstart");
    EXPECT_FALSE(state().navOverlayIsVisible);
    EXPECT_FALSE(shows("Planerliste"));
    EXPECT_EQ(host.platform().textInput().topmostShown(), nullptr);
}

TEST_F(AddIngredientScene, ALetterGroupRefillsTheListOnceAndARowHandsOnItsIngredient)
{
    P2_zutaten& p2 = open();
    EXPECT_TRUE(shows("Ananas"));
    ASSERT_TRUE(host.tapText("V W"));
    host.advance(50);
    // Shortly after the tap the list has not faded in fully with its new rows. This dip of alpha
    // is the sign of a refill, which the second tap on the same button must not show.
    EXPECT_LT(p2.suggestionList().alpha, 1.0f);
    host.advance(400);
    // Groups count from 1, and the page opens on group 1, where "Ananas" comes from.
    EXPECT_EQ(p2.currentGroup(), 8u);
    EXPECT_FLOAT_EQ(p2.suggestionList().alpha, 1);
    EXPECT_FLOAT_EQ(p2.letterFace(8)->alpha, 1);
    EXPECT_FLOAT_EQ(p2.letterFace(1)->alpha, 0);
    EXPECT_FALSE(shows("Ananas"));
    EXPECT_TRUE(shows("Wirsing"));
    EXPECT_FLOAT_EQ(p2.suggestionList().rowTop(1), 30.0f); // rows of a new group are 30 high

    // The current group's button again: nothing is refilled.
    ASSERT_TRUE(host.tapText("V W"));
    host.advance(50);
    EXPECT_FLOAT_EQ(p2.suggestionList().alpha, 1);

    // The field's text plays no part in a row's choice.
    ASSERT_TRUE(host.focusField());
    type("Milch");
    // Ending the edit leaves the dim layer up, so it has to be tapped away before a row can be
    // reached.
    editedField().endEditing();
    host.tapAt({200, 400}); // the dim layer
    host.advance(400);
    ASSERT_TRUE(host.tapText("Wirsing"));
    host.advance(400);
    EXPECT_EQ(onScreen(), "P3_mengeeinheit");
    EXPECT_EQ(state().addIngred.ID, 39);
    EXPECT_EQ(state().addIngred.title, "Wirsing");
}

TEST_F(AddIngredientScene, ADragAwayFromALetterChoosesNothing)
{
    P2_zutaten& p2 = open();
    const auto label = host.findText("D E F");
    ASSERT_TRUE(label);
    // Pressed on the label near its left edge and released 25 units lower, which must not count as
    // a tap.
    const Point from{label->bounds.xMin + 5, (label->bounds.yMin + label->bounds.yMax) / 2};
    host.drag(from, {from.x, from.y + 25}, 200);
    host.advance(400);
    EXPECT_EQ(p2.currentGroup(), 1u);
    EXPECT_FLOAT_EQ(p2.letterFace(2)->alpha, 0);
    EXPECT_TRUE(shows("Ananas"));
}

// The back key on the picker before its entry is over finds this scene still loaded:
// it comes back with a new, empty field and its suggestions.
TEST_F(AddIngredientScene, ShownAgainWhileLoadedItBuildsANewField)
{
    open();
    ASSERT_TRUE(host.focusField());
    type("Quark");
    editedField().pressReturn();
    host.advance(50);
    host.key("back");
    host.advance(600);
    ASSERT_EQ(onScreen(), "P2_zutaten");
    const TextFieldPtr field = host.shownField();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(shows(P2_zutaten::placeholderText));
    EXPECT_TRUE(shows("Ananas"));
}

struct AddIngredientSceneOnAndroid : AddIngredientScene {
    AddIngredientSceneOnAndroid() : AddIngredientScene("android-tablet") {}
};

TEST_F(AddIngredientSceneOnAndroid, TheFieldLiesOverThePlaceholderWithItsOwnOffsets)
{
    P2_zutaten& p2 = open();
    const TextFieldPtr field = host.shownField();
    ASSERT_TRUE(field);
    // Position and size are relative to the placeholder: at a placeholder size of 20 the field
    // would use 21.2.
    EXPECT_FLOAT_EQ(field->spec().x, p2.placeholder()->x - 9);
    EXPECT_FLOAT_EQ(field->spec().y, p2.placeholder()->y - 16);
    EXPECT_FLOAT_EQ(field->spec().style.size, p2.placeholder()->style().size * 1.06f);
}

} // namespace
} // namespace olv::testing
