/*
 * Feeds made-up SDL events through SDL's own queue and checks what the window host turns them
 * into: touches, back keys, text edits, suspend, resume and exit. The fixture builds a platform
 * with a window and adds listeners that append what they receive to vectors. A test then creates
 * its host, pushes events and calls pumpEvents, which delivers them and returns false once the app
 * is to end. runFrame follows where drawing matters, and its result tells whether a frame was
 * drawn.
 */
#include "platform/display/shapes.h"
#include "platform/sdl/window_host.h"
#include "support/headless_fixture.h"
#include "support/sdl_mouse_event.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace olv {
namespace {

// A real window on SDL's screenless "dummy" video driver, fed with SDL events.
struct WindowFixture : ::testing::Test {
    // Optional, so that the platform can be built after SetUp has chosen the video driver and
    // destroyed before TearDown withdraws that choice.
    std::optional<Platform> platform;
    std::vector<TouchEvent> touches;
    std::vector<KeyEvent> keys;
    std::vector<SystemEvent> system;

    void SetUp() override
    {
        // SDL reads this variable when its video part starts, so it must be set before the
        // platform opens its window.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        PlatformConfig config = test::headlessConfig();
        config.headless = false;
        config.documentsDir = documents.path();
        platform.emplace(config);
        // The pad covers 320 by 400 units from the origin, so the mouse positions used below land
        // on it once pixels are converted to units.
        auto pad = platform->stage().root().insert(std::make_shared<Rect>(320.0f, 400.0f));
        pad->touchListener = [this](const TouchEvent& e) {
            touches.push_back(e);
            return true;
        };
        platform->events().addKeyListener([this](const KeyEvent& k) {
            keys.push_back(k);
            return true;
        });
        platform->events().addSystemListener([this](SystemEvent e) { system.push_back(e); });
    }
    void TearDown() override
    {
        // The platform goes while the driver variable is still set and while the vectors its
        // listeners write to still exist.
        platform.reset();
        unsetenv("SDL_VIDEODRIVER");
    }

    // SDL_PushEvent copies the event into the queue, so the address of a local parameter is
    // enough.
    static void push(SDL_Event e) { SDL_PushEvent(&e); }
    static SDL_Event mouse(Uint32 type, int x, int y) { return test::mouseEvent(type, x, y); }
    // Fields other than the type and the key code stay zero, which means no modifier is held; the
    // paste test sets one itself.
    static SDL_Event key(Uint32 type, SDL_Keycode sym)
    {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        return e;
    }
    static SDL_Event window(Uint8 event)
    {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        return e;
    }

    // Declared last and so destroyed first among the members, but TearDown has already reset the
    // platform by then, so the folder still outlives it.
    TempDir documents;
};

TEST_F(WindowFixture, MouseKeysAndWindowEventsBecomeAppEvents)
{
    ASSERT_NE(platform->window(), nullptr);
    WindowHost host(*platform);
    push(mouse(SDL_MOUSEBUTTONDOWN, 100, 200)); // at about 2 pixels per unit
    push(mouse(SDL_MOUSEMOTION, 120, 200));
    push(mouse(SDL_MOUSEBUTTONUP, 140, 210));
    push(key(SDL_KEYDOWN, SDLK_ESCAPE));
    push(key(SDL_KEYUP, SDLK_ESCAPE));
    push(key(SDL_KEYDOWN, SDLK_BACKSPACE));
    push(key(SDL_KEYDOWN, SDLK_a));
    push(window(SDL_WINDOWEVENT_MINIMIZED));
    push(window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_TRUE(host.pumpEvents());
    host.runFrame();

    // Press, motion and release each give one touch, in the order they were pushed.
    ASSERT_EQ(touches.size(), 3u);
    EXPECT_EQ(touches[0].phase, TouchPhase::began);
    // Pixels are divided by about 2: the press at 100, 200 becomes 50, 100 and the release at x
    // 140 becomes 70. The tolerance allows for a scale that is not exactly 2.
    EXPECT_NEAR(touches[0].x, 50.0f, 0.1f);
    EXPECT_NEAR(touches[0].y, 100.0f, 0.1f);
    EXPECT_EQ(touches[1].phase, TouchPhase::moved);
    EXPECT_EQ(touches[2].phase, TouchPhase::ended);
    EXPECT_NEAR(touches[2].x, 70.0f, 0.1f);
    // The release still carries the point where the press began, and its id, so a listener can
    // measure the whole way.
    EXPECT_FLOAT_EQ(touches[2].xStart, touches[0].x);
    EXPECT_EQ(touches[0].id, touches[2].id);
    // Four key events went in. Escape gives a down and an up, Backspace a down, as it also counts
    // as the back key while no field is edited, and the letter gives nothing.
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].keyName, "back");
    EXPECT_EQ(keys[0].phase, KeyPhase::down);
    EXPECT_EQ(keys[1].phase, KeyPhase::up);
    EXPECT_EQ(system, (std::vector<SystemEvent>{SystemEvent::applicationSuspend, SystemEvent::applicationResume}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_FALSE(host.pumpEvents());
    // Suspend and resume are still in the vector, so only its last entry is compared.
    EXPECT_EQ(system.back(), SystemEvent::applicationExit);
}

// A text field in the window: the system's text input runs while it is edited, typed
// and composed text reach it, the editing keys edit it, Escape closes its keyboard and
// only the next Escape is the back key.
TEST_F(WindowFixture, ATextFieldTakesTypingCompositionPasteAndItsKeys)
{
    WindowHost host(*platform);
    EXPECT_FALSE(SDL_IsTextInputActive());
    auto field = platform->textInput().createField({.x = 10, .y = 10, .width = 200, .height = 30,
                                                     .style = {"KelvoSansOffice", 14}});
    std::vector<TextFieldEvent> events;
    field->setListener([&events](const TextFieldEvent& e) { events.push_back(e); });
    // Pixel 40, 50 is about 20, 25 in units, inside the field, which spans 10 to 210 across and 10
    // to 40 down.
    push(mouse(SDL_MOUSEBUTTONDOWN, 40, 50));
    push(mouse(SDL_MOUSEBUTTONUP, 40, 50));
    ASSERT_TRUE(host.pumpEvents());
    ASSERT_TRUE(field->isEditing());
    EXPECT_TRUE(SDL_IsTextInputActive());

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL's event holds the text in a fixed array; snprintf keeps within it and ends it with a
    // zero.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "Käse");
    push(text);
    SDL_Event editing{};
    editing.type = SDL_TEXTEDITING;
    std::snprintf(editing.edit.text, sizeof editing.edit.text, "%s", "ko");
    push(editing);
    ASSERT_TRUE(host.pumpEvents());
    EXPECT_EQ(field->text(), "Käse");
    // Text still being composed is kept apart from the committed text until the input method
    // commits it.
    EXPECT_EQ(field->composition(), "ko");

    // Traced: Backspace removes the e and leaves "Käs", Left puts the caret before the s, the
    // second Backspace removes the ä, and End moves the caret behind "Ks" for the paste below. The
    // ä takes two bytes in UTF-8, so deleting a single byte would leave broken text.
    push(key(SDL_KEYDOWN, SDLK_BACKSPACE));
    push(key(SDL_KEYUP, SDLK_BACKSPACE));
    push(key(SDL_KEYDOWN, SDLK_LEFT));
    push(key(SDL_KEYDOWN, SDLK_BACKSPACE));
    push(key(SDL_KEYDOWN, SDLK_END));
    ASSERT_TRUE(host.pumpEvents());
    EXPECT_EQ(field->text(), "Ks"); // the ä went whole
    EXPECT_TRUE(keys.empty()); // Backspace edited; it was no back key

    // The paste is checked only where SDL accepts the clipboard text. The line break is dropped,
    // so "Brie" and "de Meaux" join without a space.
    if (SDL_SetClipboardText("Brie\nde Meaux") == 0) {
        SDL_Event paste = key(SDL_KEYDOWN, SDLK_v);
        paste.key.keysym.mod = KMOD_LCTRL;
        push(paste);
        ASSERT_TRUE(host.pumpEvents());
        EXPECT_EQ(field->text(), "KsBriede Meaux");
        EXPECT_EQ(events.back().text, "KsBriede Meaux"); // one change
    }

    // Return reports submitted and Escape then reports ended, so these are the last two events.
    // The release of that Escape must be swallowed too, or keys would hold an up without its down.
    push(key(SDL_KEYDOWN, SDLK_RETURN));
    push(key(SDL_KEYDOWN, SDLK_ESCAPE));
    push(key(SDL_KEYUP, SDLK_ESCAPE));
    ASSERT_TRUE(host.pumpEvents());
    EXPECT_FALSE(field->isEditing());
    EXPECT_FALSE(SDL_IsTextInputActive());
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[events.size() - 2].phase, TextFieldPhase::submitted);
    EXPECT_EQ(events.back().phase, TextFieldPhase::ended);
    EXPECT_TRUE(keys.empty());
    // With the field closed, the same key reaches the key listener again, once down and once up.
    push(key(SDL_KEYDOWN, SDLK_ESCAPE));
    push(key(SDL_KEYUP, SDLK_ESCAPE));
    ASSERT_TRUE(host.pumpEvents());
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].keyName, "back");
}

TEST_F(WindowFixture, TheAppsQuitRequestEndsTheWindow)
{
    WindowHost host(*platform);
    // No SDL event is pushed here: the request alone makes pumpEvents return false, and the exit
    // is sent exactly once.
    platform->events().requestQuit();
    EXPECT_FALSE(host.pumpEvents());
    EXPECT_EQ(system, (std::vector<SystemEvent>{SystemEvent::applicationExit}));
}

TEST_F(WindowFixture, AFrameIsDrawnOnlyAfterAChange)
{
    WindowHost host(*platform);
    ASSERT_TRUE(host.pumpEvents()); // the window's own first events (shown, exposed) draw
    EXPECT_TRUE(host.runFrame());
    // Nothing has changed since the frame before, so there is nothing to draw.
    EXPECT_FALSE(host.runFrame());
    // No button is down, so the motion is no touch and asks for no frame.
    push(mouse(SDL_MOUSEMOTION, 120, 200)); // a mouse hovering over the window
    ASSERT_TRUE(host.pumpEvents());
    EXPECT_FALSE(host.runFrame());
    push(mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    push(mouse(SDL_MOUSEBUTTONUP, 100, 200));
    ASSERT_TRUE(host.pumpEvents());
    EXPECT_TRUE(host.runFrame());
    EXPECT_FALSE(host.runFrame());
    Owner owner;
    // Even a task that does nothing counts as a change once the loop has run it.
    platform->loop().post([] {}, owner);
    EXPECT_TRUE(host.runFrame());
    EXPECT_FALSE(host.runFrame());
}

// SIGINT and SIGTERM end the window as closing it does, also when the program was
// started with SIGINT ignored (in the background of a shell).
TEST_F(WindowFixture, SigintAndSigtermEndTheAppAsTheWindowsCloseDoes)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        // Ignoring SIGINT first imitates a start in the background. The handler found here is
        // kept, so that the test can put it back at the end.
        const auto previous = std::signal(SIGINT, SIG_IGN);
        // One platform serves both rounds, so the exit recorded in the first must not count in the
        // second.
        system.clear();
        {
            // The inner block ends the host before the check below, because its end is what brings
            // the earlier handler back.
            WindowHost host(*platform);
            ASSERT_TRUE(host.pumpEvents());
            // raise returns only after the handler has run, so the next pumpEvents already sees
            // the signal.
            std::raise(signal);
            EXPECT_FALSE(host.pumpEvents());
        }
        EXPECT_EQ(system, (std::vector<SystemEvent>{SystemEvent::applicationExit}));
        // std::signal returns the handler it replaces, so this one call both shows that SIG_IGN
        // was back and restores the handler from before the round.
        EXPECT_EQ(std::signal(SIGINT, previous), SIG_IGN) << "the handler before the window comes back";
    }
}

} // namespace
} // namespace olv
