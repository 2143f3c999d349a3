/*
 * Exercises text fields at three levels: the TextField itself, the UTF-8 cut it can be compared
 * with, and the script commands that type into a field on a headless host. The fixture taps a
 * field open, edits it through its methods, and records two streams, the field's events and the
 * keyboard areas reported by TextInput. Edits need focus, so most tests begin with a tap. Caret
 * positions are byte offsets into UTF-8 text, not character counts.
 */
#include "platform/display/shapes.h"
#include "platform/native/text_input.h"
#include "platform/testing/screen_query.h"
#include "platform/testing/script_runner.h"
#include "platform/text/utf8.h"
#include "platform/fake_text_engine.h"
#include "platform/stage_fixture.h"
#include "support/headless_fixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace olv {
namespace {

using olv::testing::FakeTextEngine;

// One field 200 wide at (50, 100) over a rect of the app that also listens to touches.
struct TextFieldTest : olv::testing::StageFixture {
    std::vector<TextFieldEvent> events;
    std::vector<std::optional<Bounds>> keyboard;
    int appTouches = 0;
    TextInput input{stage, loop, clock, std::make_shared<FakeTextEngine>()};
    // Declared after input because input creates it. The box covers x 50 to 250 and y 100 to 130
    // on the stage.
    TextFieldPtr field = input.createField({.x = 50, .y = 100, .width = 200, .height = 30, .style = {"Sans", 14}});

    TextFieldTest()
    {
        auto below = stage.root().insert(std::make_shared<Rect>(320, 480));
        // The count is at least 1 after the increment, so the listener returns true for each
        // touch.
        below->touchListener = [this](const TouchEvent&) { return ++appTouches > 0; };
        field->setListener([this](const TextFieldEvent& e) { events.push_back(e); });
        input.setKeyboardListener([this](const std::optional<Bounds>& b) { keyboard.push_back(b); });
    }
    // The point (240, 115) lies in the box but near its right edge, well past the short texts used
    // here.
    void tapField()
    {
        down(240, 115);
        up(240, 115);
    }
    std::string shown() const { return field->view()->children()[1]->isVisible ? labelText() : ""; }
    // Relies on the view's second child being the Text; the static cast does not check it, so a
    // change in the order of the children must be carried over here.
    std::string labelText() const { return std::static_pointer_cast<Text>(field->view()->children()[1])->text(); }
};

TEST_F(TextFieldTest, ATapIntoTheBoxBeginsEditingAboveTheAppAndOpensTheKeyboardOverTheBox)
{
    tapField();
    ASSERT_TRUE(field->isEditing());
    EXPECT_EQ(appTouches, 0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].phase, TextFieldPhase::began);
    ASSERT_EQ(keyboard.size(), 1u);
    ASSERT_TRUE(keyboard[0]);
    EXPECT_FLOAT_EQ(keyboard[0]->xMin, 50);
    // The bottom edge is the top plus the height: 100 + 30 = 130.
    EXPECT_FLOAT_EQ(keyboard[0]->yMax, 130);

    field->insertText("Milch");
    field->pressReturn();
    field->endEditing();
    EXPECT_EQ(input.focused(), nullptr);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1].phase, TextFieldPhase::changed);
    EXPECT_EQ(events[1].text, "Milch");
    EXPECT_EQ(events[2].phase, TextFieldPhase::submitted);
    EXPECT_EQ(events[3].phase, TextFieldPhase::ended);
    // An empty optional is the report that the keyboard has closed.
    EXPECT_FALSE(keyboard.back());
    // The screen sees the field's text, drawn in the native layer.
    EXPECT_TRUE(topmostVisibleText(stage, "Milch"));
    down(10, 10);
    EXPECT_EQ(appTouches, 1);
}

TEST_F(TextFieldTest, CaretAndDeletionKeepCharactersOfTwoToFourBytesWhole)
{
    tapField();
    for (const char* c : {"a", "ß", "€", "😀", "b"}) {
        field->insertText(c);
    }
    ASSERT_EQ(field->text(), "aß€😀b");
    struct Step {
        void (*act)(TextField&);
        const char* text;
        std::size_t caret;
    };
    // The characters take 1, 2, 3, 4 and 1 bytes, so the caret starts at 11. Left steps over "b"
    // to 10, deleting the emoji takes 4 bytes and gives 6, and left over the euro sign gives 3.
    // Deleting forward leaves the caret at 3, and deleting "ß" puts it at 1. At the start,
    // deleting backward changes nothing.
    const Step steps[] = {
        {[](TextField& f) { f.moveCaret(CaretMove::left); }, "aß€😀b", 10},
        {[](TextField& f) { f.deleteBackward(); }, "aß€b", 6},
        {[](TextField& f) { f.moveCaret(CaretMove::left); }, "aß€b", 3},
        {[](TextField& f) { f.deleteForward(); }, "aßb", 3},
        {[](TextField& f) { f.deleteBackward(); }, "ab", 1},
        {[](TextField& f) { f.moveCaret(CaretMove::home); }, "ab", 0},
        {[](TextField& f) { f.deleteBackward(); }, "ab", 0},
        {[](TextField& f) { f.moveCaret(CaretMove::end); }, "ab", 2},
        {[](TextField& f) { f.insertText("ö"); }, "abö", 4},
    };
    for (const Step& step : steps) {
        step.act(*field);
        EXPECT_EQ(field->text(), step.text);
        EXPECT_EQ(field->caret(), step.caret) << step.text;
    }
}

TEST_F(TextFieldTest, SetTextIsSilentAndNothingEditsAFieldThatIsNotFocused)
{
    field->setText("Quark");
    field->insertText("x");
    field->deleteBackward();
    field->pressReturn();
    EXPECT_EQ(field->text(), "Quark");
    EXPECT_TRUE(events.empty());
    tapField();
    field->setText("Quarks");
    // Setting the text moves the caret to its end, here byte 6, without a changed event.
    EXPECT_EQ(field->caret(), 6u);
    EXPECT_EQ(events.size(), 1u); // began only
}

TEST_F(TextFieldTest, RemovingTheFieldOrDroppingItInsideItsOwnListenerIsSafe)
{
    int calls = 0;
    // The listener removes the field and then drops the fixture's pointer to it while the field is
    // still delivering its began event. One call is expected, so no ended event follows the
    // removal.
    field->setListener([this, &calls](const TextFieldEvent&) {
        ++calls;
        field->remove();
        field.reset();
    });
    tapField();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(input.focused(), nullptr);
    EXPECT_EQ(input.topmostShown(), nullptr);
    EXPECT_EQ(stage.nativeLayer().numChildren(), 0u);
    // One report for opening and an empty one for closing: removal has to close the keyboard as
    // well.
    ASSERT_EQ(keyboard.size(), 2u);
    EXPECT_FALSE(keyboard[1]);
    const int before = appTouches;
    down(240, 115);
    EXPECT_EQ(appTouches, before + 1); // the box takes no touches any more
}

TEST_F(TextFieldTest, ACompositionShowsAtTheCaretAndIsNoPartOfTheTextUntilCommitted)
{
    tapField();
    field->insertText("ab");
    field->moveCaret(CaretMove::left);
    const std::size_t changes = events.size();
    field->setComposition("ko");
    EXPECT_EQ(field->text(), "ab");
    // The caret stands at byte 1, between "a" and "b", so the label reads "a" + "ko" + "b" while
    // the text stays "ab".
    EXPECT_EQ(labelText(), "akob");
    EXPECT_EQ(events.size(), changes);
    // Inserting takes the place of the composition; "ko" is dropped and not kept beside the new
    // character.
    field->insertText("こ");
    EXPECT_EQ(field->text(), "aこb");
    EXPECT_EQ(field->composition(), "");
    EXPECT_EQ(labelText(), "aこb");
}

TEST_F(TextFieldTest, TheCaretBlinksWhileEditingAndATapPlacesIt)
{
    tapField();
    field->insertText("abcd"); // 7 units a character with the fake engine
    wait(100);
    EXPECT_TRUE(field->isCaretShown());
    wait(500);
    EXPECT_FALSE(field->isCaretShown());
    // 14.5 units into the box is just past the edge between the second and third character, 2 × 7
    // = 14, so the caret goes to 2.
    down(50 + 14.5f, 115);
    up(50 + 14.5f, 115);
    EXPECT_EQ(field->caret(), 2u);
    EXPECT_TRUE(field->isEditing());
    field->endEditing();
    wait(1000);
    EXPECT_FALSE(field->isCaretShown());
}

TEST(Utf8Cut, KeepsTheLongestBeginningThatEndsOnACharacterBoundary)
{
    EXPECT_EQ(cutAtCharacterBoundary("abc", 5), "abc");
    // "ä" fills bytes 1 and 2, so a limit of 2 would split it and the cut falls back to "a"; a
    // limit of 3 takes it whole.
    EXPECT_EQ(cutAtCharacterBoundary("aäb", 2), "a");
    EXPECT_EQ(cutAtCharacterBoundary("aäb", 3), "aä");
    EXPECT_EQ(cutAtCharacterBoundary("😀", 3), "");
}

// The script commands drive a field on a headless host.
TEST(TextFieldScript, CommandsEditTheFieldOnScreenAndFailWithoutOne)
{
    HeadlessHost host{test::headlessConfig()};
    // Each call makes a new runner on the same host, so focus and text carry over from one script
    // to the next.
    const auto run = [&host](const std::string& script, std::string* err = nullptr) {
        std::istringstream in(script);
        std::ostringstream out;
        std::ostringstream e;
        const int status = ScriptRunner(host, out, e).run(in);
        if (err != nullptr) {
            *err = e.str();
        }
        return status;
    };
    std::string err;
    EXPECT_EQ(run("focus\n", &err), 1);
    EXPECT_NE(err.find("no text field on screen"), std::string::npos);
    EXPECT_EQ(run("type a\n"), 1);

    auto field = host.platform().textInput().createField(
        {.x = 10, .y = 50, .width = 300, .height = 30, .style = {"KelvoSansOffice", 14}});
    std::vector<std::string> changes;
    field->setListener([&changes](const TextFieldEvent& e) {
        if (e.phase == TextFieldPhase::changed) {
            changes.push_back(e.text);
        }
    });
    EXPECT_EQ(run("expect-field\ntype a\n"), 1); // not focused yet
    EXPECT_EQ(run("focus\ntype Mö \npaste l ch\nbackspace 2\nexpect-field Mö l \nexpect Mö l \n", &err), 0) << err;
    // Typing reports each character, pasting reports once for the whole piece, and backspace 2
    // reports each deletion. The spaces at the line ends count: "Mö " plus "l ch" gives "Mö l ch".
    EXPECT_EQ(changes, (std::vector<std::string>{"M", "Mö", "Mö ", "Mö l ch", "Mö l c", "Mö l "}));
    // Backspace removes the trailing space, so the field holds "Mö l". The status of 1 comes from
    // typing after editing has ended.
    EXPECT_EQ(run("backspace\nexpect-field Mö l\nend-editing\ntype x\n"), 1);
    EXPECT_FALSE(field->isEditing());
}

} // namespace
} // namespace olv
