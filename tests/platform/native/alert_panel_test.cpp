/*
 * Shows alerts through an AlertPanel and reads them back in two ways: from the panel's own state
 * and from the Text objects in the display tree. Buttons are pressed by number or by touches aimed
 * at the centre of their label. The answers come back through onComplete, which adds title and
 * button number to one list. A rect under the panel counts the touches that get past it.
 */
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/native/alert_panel.h"
#include "platform/fake_text_engine.h"
#include "platform/stage_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace olv {
namespace {

// The texts shown in a display tree, in drawing order.
void collectTexts(const DisplayObject& object, std::vector<std::string>& out)
{
    if (const auto* text = dynamic_cast<const Text*>(&object)) {
        out.push_back(text->text());
    }
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        for (const auto& child : group->children()) {
            collectTexts(*child, out);
        }
    }
}

// Searches depth first and returns the first text that matches exactly, or null. The tree keeps
// ownership of the result.
const Text* findText(const Group& group, const std::string& wanted)
{
    for (const auto& child : group.children()) {
        if (const auto* text = dynamic_cast<const Text*>(child.get()); text != nullptr && text->text() == wanted) {
            return text;
        }
        if (const auto* sub = dynamic_cast<const Group*>(child.get())) {
            if (const Text* found = findText(*sub, wanted)) {
                return found;
            }
        }
    }
    return nullptr;
}

struct AlertPanelTest : testing::StageFixture {
    // The base fixture is constructed before these members, so the stage already exists when the
    // panel takes it.
    AlertPanel alerts{stage, std::make_shared<testing::FakeTextEngine>()};
    std::vector<std::string> answers;
    std::shared_ptr<Rect> below = std::make_shared<Rect>(320.0f, 480.0f);
    int belowTouched = 0;

    AlertPanelTest()
    {
        below->touchListener = [this](const TouchEvent&) {
            ++belowTouched;
            return true;
        };
        stage.root().insert(below);
    }

    void ask(const std::string& title, std::vector<std::string> buttons)
    {
        // The title is captured by copy, since the callback may run long after ask has returned,
        // when a queued alert gets its turn.
        alerts.show({.title = title,
                     .message = "Möchtest Du die App wirklich beenden?",
                     .buttons = std::move(buttons),
                     .onComplete = [this, title](int button) {
                         answers.push_back(title + " " + std::to_string(button));
                     }});
    }

    std::vector<std::string> shownTexts() const
    {
        std::vector<std::string> out;
        collectTexts(stage.root(), out);
        return out;
    }

    // The bounds are taken in stage units, so the point can go straight to down and up. A missing
    // text fails the test and gives a default point, which keeps the null pointer from being used.
    Point centreOf(const std::string& text) const
    {
        const Text* t = findText(stage.root(), text);
        EXPECT_NE(t, nullptr) << text;
        if (t == nullptr) {
            return {};
        }
        const Bounds b = t->stageBounds();
        return {(b.xMin + b.xMax) / 2.0f, (b.yMin + b.yMax) / 2.0f};
    }
};

TEST_F(AlertPanelTest, AnOpenAlertShowsItsTextsOnTopAndPressCallsBackWithTheButtonNumber)
{
    ask("Beenden", {"Nein, noch nicht", "Ja"});
    ASSERT_TRUE(alerts.isOpen());
    EXPECT_EQ(alerts.current()->title, "Beenden");
    EXPECT_EQ(shownTexts(),
              (std::vector<std::string>{"Beenden", "Möchtest Du die App wirklich beenden?", "Nein, noch nicht", "Ja"}));
    EXPECT_EQ(stage.root().children().back()->parent(), &stage.root());
    EXPECT_NE(stage.root().indexOf(below.get()), stage.root().numChildren() - 1); // the panel lies above

    // Buttons are numbered from 1. With two buttons, 3 and 0 are refused and leave the alert open,
    // so that 2 can still answer it.
    EXPECT_FALSE(alerts.press(3));
    EXPECT_FALSE(alerts.press(0));
    EXPECT_TRUE(alerts.press(2));
    EXPECT_EQ(answers, std::vector<std::string>{"Beenden 2"});
    EXPECT_FALSE(alerts.isOpen());
    EXPECT_TRUE(shownTexts().empty());
    EXPECT_FALSE(alerts.press(1));
}

TEST_F(AlertPanelTest, AlertsShownWhileOneIsOpenWaitInTurn)
{
    ask("first", {"OK"});
    ask("second", {"Abbrechen", "OK"});
    EXPECT_EQ(alerts.current()->title, "first");
    // The open alert is not counted, so two calls of ask leave one waiting.
    EXPECT_EQ(alerts.waitingCount(), 1u);
    // Pressing closes the first alert and brings up the second within the same call; the loop need
    // not run in between.
    alerts.press(1);
    EXPECT_EQ(alerts.current()->title, "second");
    alerts.press(1);
    EXPECT_FALSE(alerts.isOpen());
    EXPECT_EQ(answers, (std::vector<std::string>{"first 1", "second 1"}));
}

TEST_F(AlertPanelTest, AnAlertShownFromACallbackComesAfterThoseAlreadyWaiting)
{
    // The callback asks for its alert while "waiting" is already queued. After the first press the
    // order is therefore "waiting", then "from callback".
    alerts.show({.title = "first", .buttons = {"OK"}, .onComplete = [this](int) { ask("from callback", {"OK"}); }});
    ask("waiting", {"OK"});
    alerts.press(1);
    EXPECT_EQ(alerts.current()->title, "waiting");
    alerts.press(1);
    EXPECT_EQ(alerts.current()->title, "from callback");
}

TEST_F(AlertPanelTest, AButtonIsPressedByATouchThatBeginsAndEndsOnIt)
{
    ask("Aktualisierung", {"Abbrechen", "Nochmal versuchen"});
    // Both points are read while the alert is open, because its texts leave the tree when it
    // closes.
    const Point cancel = centreOf("Abbrechen");
    const Point retry = centreOf("Nochmal versuchen");
    EXPECT_LT(cancel.x, retry.x); // side by side, the first on the left

    down(retry.x, retry.y);
    up(cancel.x, cancel.y); // slid off to the other button: nothing
    EXPECT_TRUE(alerts.isOpen());
    down(5, 5); // on the dimming pane: swallowed
    up(5, 5);
    EXPECT_EQ(belowTouched, 0);

    down(retry.x, retry.y);
    up(retry.x, retry.y);
    EXPECT_EQ(answers, std::vector<std::string>{"Aktualisierung 2"});
    down(5, 5); // closed: touches reach the screen again
    EXPECT_EQ(belowTouched, 1);
}

TEST_F(AlertPanelTest, AnAlertWithoutButtonsGetsOneSoItCanBeClosed)
{
    alerts.show({.title = "Hinweis"});
    ASSERT_TRUE(alerts.isOpen());
    // An empty button list is replaced by a single "OK", which then answers to number 1 like a
    // button that was asked for.
    EXPECT_EQ(alerts.current()->buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(alerts.press(1));
}

} // namespace
} // namespace olv
