/*
 * Drives the platform's services on a headless host, partly by direct calls and partly through
 * text scripts: alerts, opened addresses, orientation, images, downloads, the status bar and
 * scrolling. The host provides the platform and a virtual clock, and the fixture's reference and
 * callbacks point into it. A script runs against the same host as the test, so it can answer
 * alerts shown before it started, and the tests judge it by its status and output. Pixels show the
 * state of the last render(), so a test renders again before it samples a change.
 */
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/testing/script_runner.h"
#include "platform/widgets/scroll_view.h"
#include "support/headless_fixture.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace olv {
namespace {

struct PlatformServices : ::testing::Test {
    // Must stay declared before platform, whose initializer calls into it.
    HeadlessHost host{test::headlessConfig()};
    Platform& platform = host.platform();
    // Button numbers in the order of the answers, counted from 1, so 2 is the second button, Ja.
    std::vector<int> answers;

    // Returns the script's status, 0 for success and 1 for the failing commands below. err is
    // replaced on each run, so it holds the errors of that run alone; the normal output is
    // dropped.
    int runScript(const std::string& script, std::string& err)
    {
        std::istringstream in(script);
        std::ostringstream o;
        std::ostringstream e;
        const int status = ScriptRunner(host, o, e).run(in);
        err = e.str();
        return status;
    }

    void askToQuit()
    {
        platform.alerts()->show({.title = "Beenden",
                                 .message = "Möchtest Du die App wirklich beenden?",
                                 .buttons = {"Nein, noch nicht", "Ja"},
                                 .onComplete = [this](int button) {
                                     answers.push_back(button);
                                     if (button == 2) {
                                         platform.events().requestQuit();
                                     }
                                 }});
    }
};

TEST_F(PlatformServices, AScriptSeesTheDrawnAlertAndAnswersIt)
{
    askToQuit();
    askToQuit(); // waits behind the first
    std::string err;
    // alert 1 answers the first alert with its first button, which brings up the second; tap Ja
    // then finds that button by its text and gives answer 2. This requests the quit, and the
    // status is 0 although the last line expects a text shown nowhere, so a script ends without
    // failure once the quit is requested.
    EXPECT_EQ(runScript("expect Möchtest Du die App wirklich beenden?\n"
                        "expect Nein, noch nicht\n"
                        "alert 1\n"
                        "expect Beenden\n"
                        "tap Ja\n"
                        "expect Nirgends\n",
                        err),
              0)
        << err;
    EXPECT_EQ(answers, (std::vector<int>{1, 2}));
    EXPECT_TRUE(host.quitRequested());
    EXPECT_FALSE(host.findText("Beenden"));
}

TEST_F(PlatformServices, AnAlertLiesAboveEverythingOnTheStage)
{
    auto cover = platform.stage().root().insert(std::make_shared<Rect>(320.0f, 480.0f));
    cover->fill = black;
    askToQuit();
    // Its bounds are used again after the alert has closed, so that the same spot is compared with
    // and without the panel.
    const auto title = host.findText("Beenden");
    ASSERT_TRUE(title);
    platform.render();
    const float scale = platform.config().outputScale;
    // Takes content units and scales them to output pixels, cutting off the fraction. The checks
    // look at element 0 of the result, which is high on the light panel and near 0 on black.
    const auto pixel = [&](float x, float y) {
        return platform.offscreen()->pixel(static_cast<int>(x * scale), static_cast<int>(y * scale));
    };
    const auto onPanel = pixel(30.0f, title->bounds.yMin - 4.0f); // inside the panel, beside the title
    EXPECT_GT(onPanel[0], 230);
    const auto beside = pixel(5.0f, 5.0f); // the dimmed black cover
    EXPECT_LT(beside[0], 10);
    EXPECT_TRUE(host.pressAlert(2));
    platform.render();
    EXPECT_LT(pixel(30.0f, title->bounds.yMin - 4.0f)[0], 10); // closed: the cover shows again
}

TEST_F(PlatformServices, AddressesAreRecordedNotOpenedOnTheHost)
{
    ASSERT_NE(platform.recordedUrls(), nullptr);
    EXPECT_TRUE(platform.urlOpener().open("https://www.example.org/rezept-vorschlagen/"));
    EXPECT_EQ(platform.recordedUrls()->opened(), std::vector<std::string>{"https://www.example.org/rezept-vorschlagen/"});
}

TEST_F(PlatformServices, AScriptPrintsEachOpenedAddressOnItsOwnLineAfterItsCommand)
{
    platform.alerts()->show({.title = "Zur Website",
                             .message = "Möchtest du die App wirklich verlassen?",
                             .buttons = {"Nein, noch nicht", "Ja"},
                             .onComplete = [this](int button) {
                                 if (button == 2) {
                                     platform.urlOpener().open("https://www.example.org/a/");
                                     platform.urlOpener().open("mailto:a@example.org");
                                 }
                             }});
    std::istringstream in("dump\nalert 2\nwait 10\n");
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(ScriptRunner(host, out, err).run(in), 0) << err.str();
    const std::string printed = out.str();
    const std::string expected = "open https://www.example.org/a/\nopen mailto:a@example.org\n";
    // Stops the test before the subtraction below could wrap around in unsigned arithmetic.
    ASSERT_GE(printed.size(), expected.size());
    EXPECT_EQ(printed.substr(printed.size() - expected.size()), expected) << printed;
    EXPECT_EQ(printed.find("open "), printed.size() - expected.size()); // nothing before the answer, once each
}

TEST_F(PlatformServices, ScriptsTurnTheDeviceAndAskForVideosAndImages)
{
    std::vector<DeviceOrientation> turns;
    // Declared after turns and so destroyed before it; the listener writes into turns by
    // reference.
    Owner owner;
    platform.orientation().addListener([&turns](DeviceOrientation o) { turns.push_back(o); }, owner);
    auto image = platform.stage().root().insert(std::make_shared<Image>("images/icon_platzhalter.png", 40, 30));
    image->x = 10;
    image->y = 20;
    // This node stays on the stage while the script runs, so expect-no-image passes because the
    // file is not loaded, not because no node names it.
    auto missing = platform.stage().root().insert(std::make_shared<Image>("images/nowhere.png", 10, 10));
    std::string err;
    EXPECT_EQ(runScript("turn landscape-right\nturn portrait\nexpect-no-video\nexpect-image images/icon_platzhalter.png\n"
                        "expect-no-image images/nowhere.png\n",
                        err),
              0)
        << err;
    EXPECT_EQ(turns, (std::vector<DeviceOrientation>{DeviceOrientation::landscapeRight, DeviceOrientation::portrait}));
    EXPECT_EQ(runScript("turn sideways\n", err), 1);
    EXPECT_EQ(runScript("video end\n", err), 1);
    EXPECT_NE(err.find("no video is playing"), std::string::npos) << err;
    EXPECT_EQ(runScript("expect-video\n", err), 1);
    image->exactFile = true; // an exact load of the same file is loaded too
    EXPECT_EQ(runScript("expect-image images/icon_platzhalter.png\n", err), 0) << err;

    std::istringstream in("dump-images\n");
    std::ostringstream out;
    std::ostringstream e;
    ASSERT_EQ(ScriptRunner(host, out, e).run(in), 0);
    EXPECT_NE(out.str().find("10.0 20.0 40.0 30.0 images/icon_platzhalter.png\n"), std::string::npos) << out.str();
    missing->removeSelf();
}

TEST_F(PlatformServices, ADownloadOnTheHostTakesNoVirtualTime)
{
    httplib::Server server;
    // One request per connection, so no idle connection is kept open when the server is stopped
    // and its thread joined.
    server.set_keep_alive_max_count(1);
    server.Get("/olvapp-status.txt", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("321\n", "text/plain");
    });
    // Binding here gives the port before the serving thread starts; listen_after_bind() blocks
    // until the server stops and therefore needs a thread of its own.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Owner owner;
    const auto target = platform.files().pathFor("olvapp-status-update.txt", Folder::documents);
    ASSERT_TRUE(target);
    std::optional<HttpResult> result;
    platform.http().download("http://127.0.0.1:" + std::to_string(port) + "/olvapp-status.txt", *target,
                             [&](const HttpResult& r) { result = r; }, owner);
    // The transfer takes real time, but the virtual clock may move only by the 16 asked for, and
    // the callback must have run within that one advance.
    const int64_t before = host.now();
    host.advance(16);
    ASSERT_TRUE(result);
    EXPECT_EQ(host.now(), before + 16);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(platform.files().readLines(*target), std::vector<std::string>{"321"});
    server.stop();
    thread.join();
}

TEST_F(PlatformServices, TheActivityIndicatorAndStatusBarAreThere)
{
    platform.activityIndicator().setOn(true);
    EXPECT_EQ(platform.stage().root().children().back(), platform.activityIndicator().view());
    platform.activityIndicator().setOn(false);
    platform.statusBar().setMode(StatusBarMode::translucent);
    EXPECT_EQ(platform.statusBar().mode(), StatusBarMode::translucent);
    EXPECT_FLOAT_EQ(platform.statusBar().height(), platform.device().statusBarHeight);
}

TEST_F(PlatformServices, TextsScrolledOutOfAViewAreNotOnScreen)
{
    auto view = std::make_shared<ScrollView>(platform.loop(), platform.touches(),
                                             ScrollViewOptions{.width = 320, .height = 100});
    view->y = 100;
    view->setContentHeight(1000);
    // Line i starts at 100 * i + 10 in a view 100 high, so one line at a time is in sight: Zeile 1
    // begins at 110, below the lower edge.
    for (int i = 0; i < 10; ++i) {
        auto t = std::make_shared<Text>(platform.textEngine(), "Zeile " + std::to_string(i),
                                        TextStyle{"KelvoSansOffice", 14});
        t->y = static_cast<float>(i) * 100.0f + 10.0f;
        view->content().insert(t);
    }
    platform.stage().root().insert(view);
    EXPECT_TRUE(host.findText("Zeile 0"));
    EXPECT_FALSE(host.findText("Zeile 1"));
    // A negative offset moves the content up: Zeile 3 goes from 310 to 10 and Zeile 0 from 10 to
    // -290.
    view->setContentOffset(-300);
    EXPECT_FALSE(host.findText("Zeile 0"));
    EXPECT_TRUE(host.findText("Zeile 3"));
}

} // namespace
} // namespace olv
