// Leaving the app for a link: iOS asks and only "Ja" opens; Android opens at once;
// an answer after the App is gone opens nothing.
#include "shell/links/confirm_leave_app.h"
#include "shell/support/app_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace olv {
namespace {

const std::string page = "https://www.olvenar.example/rezept-vorschlagen/";

// The addresses that the fixture's platform has recorded as opened, in order to tell a refused
// link from an opened one.
std::vector<std::string> opened(testing::AppFixture& f)
{
    return f.host.platform().recordedUrls()->opened();
}

TEST(ConfirmLeaveApp, OnIosOnlyJaOpensTheAddress)
{
    testing::AppFixture f("iphone");
    confirmLeaveApp(*f.app, page, "Zur Website", "Möchtest Du die App wirklich verlassen?");
    const AlertRequest* alert = f.openAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title, "Zur Website");
    EXPECT_EQ(alert->message, "Möchtest Du die App wirklich verlassen?");
    EXPECT_EQ(alert->buttons, (std::vector<std::string>{"Nein, noch nicht", "Ja"}));
    // Buttons count from 1: 1 is "Nein, noch nicht", 2 is "Ja".
    ASSERT_TRUE(f.host.platform().alerts()->press(1));
    EXPECT_TRUE(opened(f).empty());

    confirmLeaveApp(*f.app, page);
    ASSERT_NE(f.openAlert(), nullptr);
    // Title and message were left out of the call, so this is the default text, with a small "du"
    // unlike the text passed above.
    EXPECT_EQ(f.openAlert()->message, "Möchtest du die App wirklich verlassen?");
    ASSERT_TRUE(f.host.platform().alerts()->press(2));
    // One entry: the refused first question has added none.
    EXPECT_EQ(opened(f), std::vector<std::string>{page});
}

TEST(ConfirmLeaveApp, OnAndroidTheAddressOpensAtOnce)
{
    testing::AppFixture f("android-phone");
    confirmLeaveApp(*f.app, page);
    EXPECT_EQ(f.openAlert(), nullptr);
    EXPECT_EQ(opened(f), std::vector<std::string>{page});
}

TEST(ConfirmLeaveApp, AnAnswerAfterTheAppIsGoneOpensNothing)
{
    testing::AppFixture f("iphone");
    confirmLeaveApp(*f.app, page);
    // The app goes while the host and its open alert stay, so the alert can still be answered.
    f.app.reset();
    ASSERT_TRUE(f.host.platform().alerts()->press(2));
    EXPECT_TRUE(opened(f).empty());
}

} // namespace
} // namespace olv
