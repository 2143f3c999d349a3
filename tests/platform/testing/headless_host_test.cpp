/*
 * Tests the host that runs the app without a window, both through direct calls and through text
 * scripts. The fixture sets up a small screen whose button and back key change state that the
 * tests can read: a tap count, touch reports and the answer to a question. Taps, drags and waits
 * move the host's own clock, so times and report counts are exact. A script runs line by line
 * until it ends, a line fails or the app quits, and screen, clock and open alert carry over to the
 * next script of the same test.
 */
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/testing/script_runner.h"
#include "support/headless_fixture.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <sstream>

namespace olv {
namespace {

// A minimal native-alert stand-in: one open alert at a time.
class OneAlert : public Alerts {
public:
    // A request made while an alert is open replaces it, and the callback of the earlier one is
    // never called.
    void show(AlertRequest request) override { open_ = std::move(request); }
    bool isOpen() const override { return open_.has_value(); }
    // The pointer refers to the stored request, so it holds only until the alert is answered or
    // replaced.
    const AlertRequest* current() const override { return open_ ? &*open_ : nullptr; }
    bool press(int button) override
    {
        // Buttons count from 1: with two buttons 1 and 2 are accepted, while 0 and 3 return false
        // and leave the alert open.
        if (!open_ || button < 1 || button > static_cast<int>(open_->buttons.size())) {
            return false;
        }
        // The request is moved out and the alert closed before the callback runs. The callback may
        // then show a new alert, which a later reset would wipe out, and it is not destroyed while
        // it is still running.
        AlertRequest done = std::move(*open_);
        open_.reset();
        if (done.onComplete) {
            done.onComplete(button);
        }
        return true;
    }

private:
    std::optional<AlertRequest> open_;
};

// A small screen: a button text that counts taps, a hidden text, a faded-out text,
// one off screen, and the back key that opens a quit question.
struct HostFixture : ::testing::Test {
    // The host owns the platform that the next member refers to, so it has to be declared first.
    HeadlessHost host{test::headlessConfig()};
    Platform& platform = host.platform();
    std::vector<TouchEvent> reports;
    int taps = 0;
    std::string answered;

    TextPtr text(const std::string& s, float x, float y)
    {
        auto t = platform.stage().root().insert(
            std::make_shared<Text>(platform.textEngine(), s, TextStyle{"KelvoSansOffice", 14.0f}));
        t->x = x;
        t->y = y;
        return t;
    }

    void SetUp() override
    {
        platform.setAlerts(std::make_unique<OneAlert>());
        auto button = text("Weiter", 100, 100);
        button->touchListener = [this](const TouchEvent& e) {
            reports.push_back(e);
            // Only the end of a touch counts, so a press with any number of moves is one tap. Each
            // one also puts a further "Danke" in the same place.
            if (e.phase == TouchPhase::ended) {
                ++taps;
                text("Danke", 100, 200);
            }
            return true;
        };
        text("Versteckt", 10, 10)->isVisible = false;
        text("Durchsichtig", 10, 30)->alpha = 0.0f;
        text("Draußen", 400, 10);
        platform.events().addKeyListener([this](const KeyEvent& key) {
            if (key.keyName == "back" && key.phase == KeyPhase::down) {
                platform.alerts()->show({"App beenden", "Wirklich?", {"Nein", "Ja"}, [this](int b) {
                                             // Button 2 is "Ja", the second in the list, and it
                                             // alone asks the app to quit.
                                             answered = b == 2 ? "Ja" : "Nein";
                                             if (b == 2) {
                                                 platform.events().requestQuit();
                                             }
                                         }});
            }
            return true;
        });
    }

    // Makes a new runner for each script but keeps the host, and replaces whatever out and err
    // held before.
    int runScript(const std::string& script, std::string& out, std::string& err)
    {
        std::istringstream in(script);
        std::ostringstream o;
        std::ostringstream e;
        const int status = ScriptRunner(host, o, e).run(in);
        out = o.str();
        err = e.str();
        return status;
    }
};

TEST_F(HostFixture, FindsOnlyTextsAPersonCanSee)
{
    EXPECT_TRUE(host.findText("Weiter"));
    EXPECT_FALSE(host.findText("Versteckt"));
    EXPECT_FALSE(host.findText("Durchsichtig"));
    EXPECT_FALSE(host.findText("Draußen"));
    // A part of a text is no match; the whole text has to be equal.
    EXPECT_FALSE(host.findText("Weite"));
    const auto found = host.findText("Weiter");
    EXPECT_FLOAT_EQ(found->bounds.xMin, 100.0f);
    EXPECT_FLOAT_EQ(found->bounds.yMin, 100.0f);
    EXPECT_FLOAT_EQ(found->alpha, 1.0f);
    // A result of 0 means the description starts with this line, which gives x, y and the text.
    EXPECT_EQ(host.describeScreen().find("100.0 100.0 Weiter"), 0u);
}

TEST_F(HostFixture, TapDragAndTimeReachTheDisplayObjects)
{
    ASSERT_TRUE(host.tapText("Weiter"));
    EXPECT_EQ(taps, 1);
    // A tap holds the finger down for tapHoldMs of the host's clock, which started at 0.
    EXPECT_EQ(host.now(), HeadlessHost::tapHoldMs);
    ASSERT_TRUE(host.findText("Danke"));

    reports.clear();
    host.drag({105, 105}, {125, 105}, 100);
    ASSERT_GE(reports.size(), 3u);
    EXPECT_EQ(reports.front().phase, TouchPhase::began);
    EXPECT_EQ(reports.back().phase, TouchPhase::ended);
    EXPECT_FLOAT_EQ(reports.back().x, 125.0f);
    EXPECT_FLOAT_EQ(reports.back().xStart, 105.0f);
    // The 100 ms hold six whole frames of about 16 ms, so six moves come between the press and the
    // release.
    EXPECT_EQ(reports.size(), 2u + 6u); // a moved report every frame of the 100 ms
    EXPECT_EQ(host.now(), HeadlessHost::tapHoldMs + 100);
    EXPECT_FALSE(host.tapText("Versteckt"));
}

TEST_F(HostFixture, ScriptDrivesTheScreen)
{
    // The picture goes into the temporary documents folder and so disappears with the host.
    const std::filesystem::path shot = platform.config().documentsDir / "s.png";
    std::string out;
    std::string err;
    const int status = runScript("wait 250\n"
                                 "\n"
                                 "expect Weiter\n"
                                 "expect-not Danke\n"
                                 "tap Weiter\n"
                                 "expect Danke\n"
                                 "touch 110 105\n"
                                 "drag 100 105 120 105 50\n"
                                 "dump\n"
                                 "shot " + shot.string() + "\n",
                                 out, err);
    EXPECT_EQ(status, 0) << err;
    // The tap, the touch and the drag each start on the button and end with one release there, so
    // each counts once.
    EXPECT_EQ(taps, 3);
    EXPECT_NE(out.find("100.0 200.0 Danke\n"), std::string::npos);
    EXPECT_EQ(out.find("Versteckt"), std::string::npos);
    SurfacePtr png(IMG_Load(shot.string().c_str()));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->w, 640);
}

TEST_F(HostFixture, AFailingLinePrintsItselfAndTheScreen)
{
    struct Case {
        const char* script;
        const char* failingLine;
    };
    // Each script fails for another reason, among them an unmet expectation, a text that cannot be
    // tapped, an alert that is not open, a word in place of a number and an unknown command. The
    // empty screen state is not needed, as the runner prints what is visible.
    for (const Case& c : {Case{"expect Weiter\nexpect Nirgends\nexpect Weiter\n", "script line 2: expect Nirgends"},
                          Case{"expect-not Weiter\n", "script line 1: expect-not Weiter"},
                          Case{"tap Versteckt\n", "script line 1: tap Versteckt"},
                          Case{"alert 1\n", "script line 1: alert 1"},
                          Case{"wait soon\n", "script line 1: wait soon"},
                          Case{"key home\n", "script line 1: key home"},
                          Case{"drag 1 2 3\n", "script line 1: drag 1 2 3"},
                          Case{"hop\n", "script line 1: hop"}}) {
        std::string out;
        std::string err;
        EXPECT_EQ(runScript(c.script, out, err), 1) << c.script;
        EXPECT_NE(err.find(c.failingLine), std::string::npos) << err;
        // The screen follows the failing line, indented by four spaces, so the log shows what was
        // there instead.
        EXPECT_NE(err.find("    100.0 100.0 Weiter"), std::string::npos) << err;
    }
}

TEST_F(HostFixture, NumbersBeyondTheClockOrTheScreenFailTheirLine)
{
    struct Case {
        const char* script;
        int status;
    };
    // The cases sit on both sides of the limits: a wait runs from 0 to 1000000000, and coordinates
    // may reach 1000000000 either way. Infinity and not-a-number parse as floating-point values,
    // so they have to be turned down by the range check.
    const Case cases[] = {
        {"wait 9223372036854775807\n", 1},
        {"wait 1000000001\n", 1},
        {"wait -1\n", 1},
        {"wait 0\n", 0},
        {"drag 10 10 20 20 inf\n", 1},
        {"drag 10 10 20 20 nan\n", 1},
        {"drag 10 10 20 20 1e30\n", 1},
        {"drag -1e10 10 20 20 100\n", 1},
        {"drag -1e9 10 20 20 100\n", 0},
        {"touch inf 10\n", 1},
        {"touch 10 -nan\n", 1},
        {"touch 10 1000000001\n", 1},
        {"touch 10 1000000000\n", 0},
    };
    for (const Case& c : cases) {
        std::string out;
        std::string err;
        EXPECT_EQ(runScript(c.script, out, err), c.status) << c.script << err;
        if (c.status == 1) {
            // The message names the upper limit, which sets these failures apart from a line that
            // fails for another reason.
            EXPECT_NE(err.find("to 1000000000"), std::string::npos) << err;
        }
    }
}

TEST_F(HostFixture, AlertsAreAnsweredAndTheAppsQuitEndsTheRun)
{
    bool exited = false;
    platform.events().addSystemListener([&](SystemEvent e) { exited = exited || e == SystemEvent::applicationExit; });
    std::string out;
    std::string err;
    // The first question is answered with "Nein". The second is still open when the script fails,
    // because button 3 does not exist and a refused press leaves the alert as it was.
    EXPECT_EQ(runScript("key back\nalert 1\nkey back\nalert 3\n", out, err), 1);
    EXPECT_EQ(answered, "Nein");
    EXPECT_FALSE(exited);
    // Answers the question left open by the script before. The quit ends the run with status 0, so
    // the expectation after it, which could not be met, is never reached.
    EXPECT_EQ(runScript("alert 2\nexpect Nirgends\n", out, err), 0) << err;
    EXPECT_EQ(answered, "Ja");
    EXPECT_EQ(out, "quit\n");
    EXPECT_TRUE(exited);
}

TEST_F(HostFixture, QuitCommandSendsTheApplicationExit)
{
    int exits = 0;
    platform.events().addSystemListener([&](SystemEvent e) { exits += e == SystemEvent::applicationExit ? 1 : 0; });
    std::string out;
    std::string err;
    // The script's own quit also skips the rest, but prints nothing, unlike a quit that comes from
    // the app.
    EXPECT_EQ(runScript("quit\nexpect Nirgends\n", out, err), 0);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(out, "");
}

TEST(HeadlessHost, TheTemporaryDocumentsFolderGoesWithTheHost)
{
    std::filesystem::path documents;
    {
        HeadlessHost host{test::headlessConfig()};
        // The path is copied out, because the config it comes from is gone when the folder is
        // checked after the block.
        documents = host.platform().config().documentsDir;
        const auto file = host.platform().files().pathFor("notiz.txt", Folder::documents);
        ASSERT_TRUE(file);
        EXPECT_TRUE(host.platform().files().write(*file, "x"));
        EXPECT_TRUE(std::filesystem::exists(*file));
        // A failure set through the host also hits writes made through the platform, so both reach
        // the same file layer.
        host.files().fail(FileCall::write);
        EXPECT_FALSE(host.platform().files().write(*file, "y"));
    }
    EXPECT_FALSE(std::filesystem::exists(documents));
}

} // namespace
} // namespace olv
