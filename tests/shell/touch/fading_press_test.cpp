/*
 * Checks the press feedback that fadingPressTouch adds to a button: the highlight's fade, the
 * reported phases and the action. Touches go through the stage fixture and wait moves time on, so
 * the alpha can be read at known points of a fade. The owner passed in bounds the life of this
 * work, and the last test ends it in different ways.
 */
#include "platform/display/shapes.h"
#include "platform/stage_fixture.h"
#include "shell/touch/fading_press.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace olv {
namespace {

// A button whose highlight, lying under it, shows the press; the button counts its
// actions and records the phases of its look.
struct FadingPressTest : testing::StageFixture {
    RectPtr button = std::make_shared<Rect>(100.0f, 40.0f);
    RectPtr highlight = std::make_shared<Rect>(100.0f, 40.0f);
    std::unique_ptr<Owner> owner = std::make_unique<Owner>();
    std::vector<PressPhase> phases;
    int acted = 0;

    void SetUp() override
    {
        highlight->alpha = 0.0f;
        stage.root().insert(highlight);
        stage.root().insert(button);
        fadingPressTouch(button, highlight, touches, loop, *owner,
                         FadingPress{.pressedAlpha = 0.6f,
                                     .restAlpha = 0.0f,
                                     .fadeMs = 100.0,
                                     .fadeBackMs = 300.0,
                                     .restyle = [this](PressPhase p) { phases.push_back(p); }},
                         [this] { ++acted; });
    }
};

TEST_F(FadingPressTest, APressFadesInAndTheReleaseFadesBackAndActs)
{
    down(50, 20);
    wait(100);
    EXPECT_FLOAT_EQ(highlight->alpha, 0.6f);
    up(50, 20);
    EXPECT_EQ(acted, 1);
    // Half of the 300 ms fade back; with the 100 ms of the fade-in the highlight would already be
    // gone.
    wait(150);
    EXPECT_GT(highlight->alpha, 0.0f); // the fade back takes its own, longer time
    wait(150);
    EXPECT_FLOAT_EQ(highlight->alpha, 0.0f);
    EXPECT_EQ(phases, (std::vector<PressPhase>{PressPhase::pressed, PressPhase::released}));
}

TEST_F(FadingPressTest, ADragAwayFadesBackWithoutActing)
{
    down(50, 20);
    wait(100);
    // 15 down from the start, yet still inside the 40 high button: the distance travelled, not
    // leaving the button, calls the action off.
    move(50, 35);
    up(50, 35);
    wait(300);
    EXPECT_EQ(acted, 0);
    EXPECT_FLOAT_EQ(highlight->alpha, 0.0f);
    EXPECT_EQ(phases, (std::vector<PressPhase>{PressPhase::pressed, PressPhase::handedOver}));
}

TEST_F(FadingPressTest, APressWhoseOwnerIsGoneNeitherFadesNorActs)
{
    struct Case {
        const char* what;
        bool pressBeforeTheOwnerGoes;
        bool ownerForgetsInsteadOfDying;
    };
    const Case cases[] = {
        {"owner gone before the press", false, false},
        {"owner gone while pressed", true, false},
        {"owner has forgotten its work while pressed", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh owner for each case, since the case before ended the last one; the button is
        // then wired to it anew.
        owner = std::make_unique<Owner>();
        phases.clear();
        acted = 0;
        highlight->alpha = 0.0f;
        fadingPressTouch(button, highlight, touches, loop, *owner,
                         FadingPress{.restyle = [this](PressPhase p) { phases.push_back(p); }},
                         [this] { ++acted; });
        if (c.pressBeforeTheOwnerGoes) {
            down(50, 20);
            // The press itself has recorded its phase; only what comes after the owner's end
            // counts.
            phases.clear();
        }
        if (c.ownerForgetsInsteadOfDying) {
            // reset on the Owner drops its work but keeps the object alive; reset on the
            // unique_ptr destroys it.
            owner->reset();
        } else {
            owner.reset();
        }
        // Taken after the owner's end: a fade still running would move the alpha away from this
        // value during the waits.
        const float before = highlight->alpha;
        if (!c.pressBeforeTheOwnerGoes) {
            down(50, 20);
        }
        wait(300);
        up(50, 20);
        wait(300);
        EXPECT_EQ(acted, 0);
        EXPECT_TRUE(phases.empty());
        EXPECT_FLOAT_EQ(highlight->alpha, before);
    }
}

} // namespace
} // namespace olv
