// The prize banner and the boxes below the search's result button.
#include "search/page/price_banner_schedule.h"
#include "search_scene_fixture.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace olv {
namespace {

using testing::SearchSceneFixture;

// The dates sit on both sides of the borders: 30 June gives no row, 1 July the first, 14 September
// still the first, 15 September the second, 30 September still the second and 1 October none
// again. So both ends of a period belong to it.
TEST(PriceBannerSchedule, TheRowOfTheDay)
{
    struct Case {
        LocalDate date;
        int row; // 0: no banner
    };
    for (const Case& c : {Case{{2016, 6, 30}, 0}, Case{{2016, 7, 1}, 1}, Case{{2016, 9, 14}, 1},
                          Case{{2016, 9, 15}, 2}, Case{{2016, 9, 30}, 2}, Case{{2016, 10, 1}, 0},
                          Case{{2026, 3, 14}, 0}}) {
        SCOPED_TRACE(eightDigitDate(c.date));
        const auto row = shownPriceBannerRow(c.date);
        // A mismatch ends the test here. That keeps the index below valid: a returned row means
        // c.row is at least 1, so row 1 reads schedule entry 0 and the "no banner" value 0 is
        // never turned into an index.
        ASSERT_EQ(row.has_value(), c.row != 0);
        if (row) {
            EXPECT_EQ(row->fromDate, priceBannerSchedule()[static_cast<std::size_t>(c.row - 1)].fromDate);
        }
    }
    // Dereferencing without a check works because the loop has already asserted that 1 July and 15
    // September return a row.
    const auto first = *shownPriceBannerRow({2016, 7, 1});
    EXPECT_EQ(first.buttonText[0], "Bis zum 30.09.2016 bewerben");
    EXPECT_EQ(first.buttonText[1], "und Idee oder Projekt einreichen");
    EXPECT_EQ(first.buttonColor, DesignTokens::Green100dark20);
    const auto second = *shownPriceBannerRow({2016, 9, 15});
    EXPECT_EQ(second.buttonText[0], "Nur noch bis zum 30.09.2016");
    EXPECT_EQ(second.buttonText[1], "Jetzt Idee oder Projekt einreichen");
    EXPECT_EQ(second.buttonColor, DesignTokens::Orange100);
    EXPECT_EQ(second.starText, (std::array<std::string_view, 3>{"BIS ZUM", "30.09.", "BEWERBEN"}));
}

// Adds the group's own y to the button's height, which gives the bottom edge in the coordinates
// the panel's y is compared with.
float resultButtonBottom(SearchSceneFixture& s)
{
    const ResultButton& button = s.search().resultButton();
    return button.group()->y + button.height();
}

TEST(SearchLowerPage, TheBannerShowsInItsPeriodAndThePanelFollows)
{
    struct Case {
        LocalDate date;
        bool banner;
        const char* buttonText;
    };
    for (const Case& c : {Case{{2016, 6, 30}, false, nullptr},
                          Case{{2016, 7, 1}, true, "Bis zum 30.09.2016 bewerben\nund Idee oder Projekt einreichen"},
                          Case{{2016, 9, 15}, true, "Nur noch bis zum 30.09.2016\nJetzt Idee oder Projekt einreichen"},
                          Case{{2016, 10, 1}, false, nullptr}}) {
        SCOPED_TRACE(eightDigitDate(c.date));
        // A new app is started for each date, because the fixture sets the platform's date before
        // it starts the app, and the page must be built under that date.
        SearchSceneFixture s("iphone", c.date);
        s.toSearch();
        const SearchLowerPage& lower = s.search().lowerPage();
        EXPECT_EQ(lower.banner() != nullptr, c.banner);
        EXPECT_EQ(s.shows("DER ZIERPOKAL"), c.banner);
        if (c.banner) {
            EXPECT_TRUE(s.shows("FÜR ENGAGEMENT GEGEN\nLEBENSMITTELVERSCHWENDUNG"));
            EXPECT_TRUE(s.shows(c.buttonText));
            // bandBottom() is measured inside the banner's group, as the tall-screen test below
            // shows by adding the group's y. Here that y is left out, so the check also demands
            // that the group sits at 0 on a page that fills its screen.
            EXPECT_FLOAT_EQ(lower.panel().y, lower.banner()->bandBottom() + 5.0f);
        } else {
            EXPECT_FLOAT_EQ(lower.panel().y, resultButtonBottom(s) + 30.0f);
        }
    }
}

TEST(SearchLowerPage, TheStarPlaysOnTheFirstBuildAndOnALaterDay)
{
    SearchSceneFixture s("iphone", LocalDate{2016, 8, 1});
    s.toSearch(); // built 500 ms ago
    // The pointer belongs to the built scene. It may be read again after time has passed, but must
    // be fetched anew once the scene has been unloaded.
    const Image* star = &s.search().lowerPage().banner()->star();
    EXPECT_EQ(star->alpha, 0.0f);
    EXPECT_EQ(star->xScale, 0.5f);
    EXPECT_EQ(s.search().lowerPage().banner()->starText().alpha, 0.0f);
    // The day is kept as the day of the year in text form: 2016 is a leap year, so the seven
    // months to July have 213 days and 1 August is "214". It is stored while the star is still
    // hidden, not when the animation ends.
    EXPECT_EQ(s.state().animatePriceBannerDay, "214");
    // Together with the 500 ms since the build this makes 2000 ms, by which time the star and its
    // text must have reached their final values.
    s.f.host.advance(1500);
    EXPECT_FLOAT_EQ(star->alpha, 1.0f);
    EXPECT_FLOAT_EQ(star->xScale, 1.0f);
    EXPECT_FLOAT_EQ(s.search().lowerPage().banner()->starText().alpha, 1.0f);

    // Forces a real rebuild: another scene comes on screen first, then the search scene is
    // unloaded and given 100 ms before it is entered again. Merely going back could find the old
    // scene still loaded. The new star is returned because the old pointer is no longer valid.
    auto rebuild = [&s] {
        s.go("G1_regelnstart");
        s.app().scenes().unloadScene("R1_suche");
        s.f.host.advance(100);
        s.go("R1_suche");
        return &s.search().lowerPage().banner()->star();
    };
    star = rebuild();
    EXPECT_EQ(star->alpha, 1.0f) << "the same day shows the star at once";
    EXPECT_EQ(star->xScale, 1.0f);

    // The date changes under the running app. The remembered "214" no longer matches the new day,
    // so the next build hides the star and plays it again.
    s.f.host.platform().setLocalDate(LocalDate{2016, 8, 2});
    star = rebuild();
    EXPECT_EQ(star->alpha, 0.0f) << "a later day plays it again";
    EXPECT_EQ(s.state().animatePriceBannerDay, "215");
}

TEST(SearchLowerPage, TheStarTimersNeverReachAnUnloadedScene)
{
    SearchSceneFixture s("iphone", LocalDate{2016, 8, 1});
    s.toSearch();
    // Two quick switches of 250 ms each take the app away while the banner is still young, and the
    // second leaves the search scene unloaded.
    for (const char* name : {"R2_rezepteliste", "R3_rezept"}) {
        s.app().scenes().switchToScene(name, SceneTransition::slideForward, s.state().SceneTransitionTime);
        s.f.host.advance(250);
    }
    EXPECT_EQ(s.f.onScreen(), "R3_rezept");
    EXPECT_FALSE(s.app().scenes().isSceneLoaded("R1_suche"));
    // A timer left behind by the scene would fire during this wait and touch objects that are
    // gone.
    s.f.host.advance(3000); // past both timers
    s.go("R1_suche");
    // The first build had already stored the day, so the rebuilt star stands at full alpha at
    // once, although its first play was cut short by the switches.
    EXPECT_EQ(s.search().lowerPage().banner()->star().alpha, 1.0f);
}

TEST(SearchLowerPage, TheBannerOpensThePrizePage)
{
    SearchSceneFixture s("ipad", LocalDate{2016, 9, 20});
    s.toSearch();
    // tap() already lets 400 ms pass, so the page change has 700 ms in all before the scene is
    // checked.
    ASSERT_TRUE(s.tap("DER ZIERPOKAL"));
    s.f.host.advance(300);
    EXPECT_EQ(s.f.onScreen(), "M11_zierpokal");
}

TEST(SearchLowerPage, TheChefsButtonOpensTheChefsList)
{
    SearchSceneFixture s("ipad");
    s.toSearch();
    ASSERT_TRUE(s.tap("Kochpaten anzeigen"));
    s.f.host.advance(300);
    EXPECT_EQ(s.f.onScreen(), "R5_kochpatenliste");
}

// The box of new recipes follows the number at the build: none, one, several.
TEST(SearchLowerPage, TheNewRecipesBox)
{
    struct Case {
        int fresh;
        const char* text;
        const char* button;
        const char* target;
    };
    for (const Case& c : {Case{0, nullptr, nullptr, nullptr},
                          Case{1, "Mit dem letzten Update ist ein neues Rezept hinzugekommen.", "Neues Rezept anzeigen",
                               "R3_rezept"},
                          Case{3, "Mit dem letzten Update sind 3 neue Rezepte hinzugekommen.", "Neue Rezepte anzeigen",
                               "R2_rezepteliste"}}) {
        SCOPED_TRACE(c.fresh);
        SearchSceneFixture s("ipad");
        std::vector<std::int64_t> fresh;
        // Builds the uids 2, 4, 6 for three recipes, so the list's values differ from their
        // positions and from the count.
        for (int uid = 1; uid <= c.fresh; ++uid) {
            fresh.push_back(uid * 2);
        }
        // List and number are set after the app's start but before toSearch(), because the box
        // takes its text and button from them when the scene is built.
        s.state().freshRecipeList = SharedList<std::int64_t>(fresh);
        s.state().freshRecipeListAmount = c.fresh;
        s.toSearch();
        EXPECT_EQ(s.shows("NEUE REZEPTE"), c.fresh > 0);
        if (c.fresh == 0) {
            continue;
        }
        EXPECT_TRUE(s.shows(c.text));
        // Read before the tap, which overwrites searchRecipeAmount with the number of new recipes.
        // The value is needed again at the end.
        const int ownCount = s.state().searchRecipeAmount;
        ASSERT_TRUE(s.tap(c.button));
        s.f.host.advance(300);
        EXPECT_EQ(s.f.onScreen(), c.target);
        EXPECT_EQ(s.state().searchRecipeList.items(), fresh);
        // The items are equal but the list must be another one; otherwise a later change to the
        // search result would also change the list of new recipes.
        EXPECT_FALSE(s.state().searchRecipeList.isSameListAs(s.state().freshRecipeList));
        EXPECT_EQ(s.state().searchRecipeAmount, c.fresh);
        // Both ids point to the first new recipe, uid 2, also when several are shown in the list.
        EXPECT_EQ(s.state().lastViewedRecipeID, fresh.front());
        EXPECT_EQ(s.state().recipeResultListID, fresh.front());

        // Entering the search again must put back its own count and drop the borrowed list of new
        // recipes.
        s.go("R1_suche");
        EXPECT_EQ(s.state().searchRecipeAmount, ownCount);
        EXPECT_TRUE(s.shows(std::to_string(ownCount)));
    }
}

const std::string suggestionUrl = "https://www.olvenar.example/praktische-helfer/rezepte-fuer-reste/rezept-vorschlagen/";

TEST(SearchLowerPage, OnIosTheSuggestionAsksAndNeinOpensNothing)
{
    SearchSceneFixture s("ipad");
    s.toSearch();
    ASSERT_TRUE(s.tap("Rezept vorschlagen"));
    const AlertRequest* alert = s.f.host.platform().alerts()->current();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title, "Zur Website");
    EXPECT_EQ(alert->message, "Möchtest Du die App wirklich verlassen?");
    EXPECT_EQ(alert->buttons, (std::vector<std::string>{"Nein, noch nicht", "Ja"}));
    // Buttons are counted from 1 in the order of the vector above: 1 is "Nein, noch nicht", 2 is
    // "Ja".
    ASSERT_TRUE(s.f.host.pressAlert(1));
    s.f.host.advance(100);
    EXPECT_TRUE(s.f.host.platform().recordedUrls()->opened().empty());
    EXPECT_EQ(s.f.onScreen(), "R1_suche");

    ASSERT_TRUE(s.tap("Rezept vorschlagen"));
    ASSERT_TRUE(s.f.host.pressAlert(2));
    s.f.host.advance(100);
    // Comparing with a list of exactly one address also proves that the refused first round
    // recorded nothing and that "Ja" opened the page once.
    EXPECT_EQ(s.f.host.platform().recordedUrls()->opened(), std::vector<std::string>{suggestionUrl});
}

TEST(SearchLowerPage, OnAndroidTheSuggestionOpensAtOnce)
{
    SearchSceneFixture s("android-tablet");
    s.toSearch();
    ASSERT_TRUE(s.tap("Rezept vorschlagen"));
    // No alert may be waiting after the tap, and the address is recorded without any button being
    // pressed.
    EXPECT_EQ(s.f.host.platform().alerts()->current(), nullptr);
    EXPECT_EQ(s.f.host.platform().recordedUrls()->opened(), std::vector<std::string>{suggestionUrl});
}

// On a tall screen the page is shorter than the screen: the panel ends at the
// screen's foot and the banner stays 5 above it.
TEST(SearchLowerPage, AShortPageMovesPanelAndBannerToTheFoot)
{
    PlatformConfig tall = test::headlessConfig("ipad");
    // Only the height is doubled. The width stays, so the content does not grow with the screen
    // and ends above its foot.
    tall.profile.screenPixelHeight *= 2;
    SearchSceneFixture s(tall, LocalDate{2016, 8, 1});
    s.toSearch();
    const DesignTokens& design = s.app().design();
    const SearchLowerPage& lower = s.search().lowerPage();
    // The foot is given in the scroller's coordinates: where the layout starts plus the visible
    // height.
    const float foot = design.scrollerLayout.LayoutStart + design.visibleScreenHeight;
    EXPECT_FLOAT_EQ(lower.panel().y + lower.panel().height(), foot);
    EXPECT_FLOAT_EQ(lower.banner()->group()->y + lower.banner()->bandBottom() + 5.0f, lower.panel().y);
    // A y above 0 proves that the banner was really moved down, so the checks before it do not
    // pass on an ordinary page by chance.
    EXPECT_GT(lower.banner()->group()->y, 0.0f);
    EXPECT_FLOAT_EQ(s.search().pageScroller().scrollView().contentHeight(), foot + design.scrollerLayout.bottomOffset);
}

void expectColour(const std::array<uint8_t, 4>& pixel, Color colour, const char* where)
{
    // Turns a 0 to 1 channel into a byte, rounding to the nearest: 0.5 gives 127.5 + 0.5, cut to
    // 128. With the tolerance of 4 a pixel from 124 to 132 then passes. Alpha is not compared.
    const auto channel = [](float c) { return static_cast<int>(c * 255.0f + 0.5f); };
    EXPECT_NEAR(pixel[0], channel(colour.r), 4) << where;
    EXPECT_NEAR(pixel[1], channel(colour.g), 4) << where;
    EXPECT_NEAR(pixel[2], channel(colour.b), 4) << where;
}

// The search page with the ingredient chooser open, written to the build tree.
TEST(SearchRender, ChooserOpenOnPhoneAndTablet)
{
    const std::filesystem::path folder = test::binaryDir() / "render";
    std::filesystem::create_directories(folder);
    for (const char* device : {"iphone", "ipad"}) {
        SCOPED_TRACE(device);
        SearchSceneFixture s(device, LocalDate{2016, 9, 20});
        s.toSearch();
        // Lets the star animation run out, so that the picture does not depend on the moment of
        // capture.
        s.f.host.advance(2000);
        ASSERT_TRUE(s.tap("Erste Zutat auswählen"));
        const auto png = folder / (std::string("R1_suche_chooser_") + device + ".png");
        ASSERT_TRUE(s.f.host.capture(png));

        const OffscreenTarget& target = *s.f.host.platform().offscreen();
        const ContentArea& area = s.f.host.platform().contentArea();
        // Layout points become target pixels by this factor, taken from the width and used for
        // both axes: a 640 pixel target for a width of 320 gives 2.
        const float scale = static_cast<float>(target.pixelWidth()) / area.width;
        const auto at = [&](float x, float y) {
            return target.pixel(static_cast<int>(x * scale), static_cast<int>(y * scale));
        };
        const DesignTokens& design = s.app().design();
        // Two points above the foot of the visible screen, where the panel's own colour is
        // expected rather than its edge.
        const float bottomInset = design.screenOffset.top + design.visibleScreenHeight - 2.0f;
        expectColour(at(area.width - 20.0f, bottomInset), DesignTokens::Green100dark10.color(), "panel");
        const Bounds heading = s.f.host.findText("ZUTATEN")->bounds;
        expectColour(at(5.0f, heading.yMin), Color{0.9f, 0.9f, 0.9f}, "page under the dim pane");
    }
}

} // namespace
} // namespace olv
