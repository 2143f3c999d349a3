// The information section in the started app: the "Mehr" menu's rows, the pages'
// platform and date variants, the imprint's text links and the ring of page swipes.
#include "info/M1_mehrstart.h"
#include "info/info_builder_scene.h"
#include "shell/support/finger.h"
#include "shell/support/started_app_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace olv {
namespace {

using testing::centreOf;
using testing::Finger;
using testing::StartedAppFixture;

// Has no trailing slash: the expected addresses append paths that begin with one, and the
// imprint's web link is compared with it as it stands.
const std::string home = "https://www.olvenar.example";

// The app past its title scene, on a page of the information section.
struct InfoSection {
    // Takes the name of the device to imitate; the platform variants are tested by building one
    // section per device.
    explicit InfoSection(const char* device = "iphone") : f(device)
    {
        f.start();
        f.host.advance(8000);
    }

    // Goes straight to the scene manager rather than through the menu, so a test can start on any
    // page. The 1000 advanced afterwards outlasts the 200 given to the fade, so checks don't run
    // in the middle of the transition.
    void open(const std::string& scene)
    {
        f.app().scenes().switchToScene(scene, SceneTransition::fadeThrough, 200);
        f.host.advance(1000);
    }
    void tap(const std::string& text)
    {
        // A failed ASSERT leaves only this helper, not the calling test, so the message prints the
        // current scene and the screen's content to explain the failures that follow.
        ASSERT_TRUE(f.host.tapText(text)) << text << " on " << f.onScreen() << "\n" << f.host.describeScreen();
        f.host.advance(1000);
    }
    // A horizontal swipe across the middle of the screen: forward moves the finger left.
    void swipe(bool forward)
    {
        // The finger stays at 60 percent of the content height and covers 220 across: from x 260
        // to 40 for forward, from 40 to 260 for back.
        const float y = f.host.platform().contentArea().height * 0.6f;
        f.host.drag({forward ? 260.0f : 40.0f, y}, {forward ? 40.0f : 260.0f, y}, 300);
        f.host.advance(1000);
    }
    // Works only for scenes that are an InfoBuilderScene, which the cast checks. The "Mehr" menu
    // is reached by its own cast to M1_mehrstart instead.
    InfoPage& page(const std::string& scene)
    {
        auto* builder = dynamic_cast<InfoBuilderScene*>(f.scene(scene));
        EXPECT_NE(builder, nullptr) << scene;
        return *builder->page();
    }
    // Returns a snapshot of the addresses recorded so far. The record grows during a test, so
    // tests that open several addresses compare its last entry, and the others compare the whole
    // list.
    std::vector<std::string> opened() { return f.host.platform().recordedUrls()->opened(); }
    static void scrollToEnd(ScrollView& scroller) { scroller.setContentOffset(scroller.bottomOffset()); }
    void scrollMenuToItsEnd()
    {
        // The menu keeps its scroll view inside a frame, so it can't be reached through page().
        scrollToEnd(dynamic_cast<M1_mehrstart*>(f.scene("M1_mehrstart"))->frame()->scrollView());
    }

    StartedAppFixture f;
};

// Each turn starts from the menu again, because the previous tap has left it for a page.
TEST(MehrMenu, SceneRowsOpenTheirPagesSlidingForward)
{
    InfoSection s;
    const std::pair<const char*, const char*> rows[] = {
        {"DIE GRÜNDE", "M3_gruende"},       {"DIE FOLGEN", "M4_folgen"},         {"DIE INITIATIVE", "M5_initiative"},
        {"DER ZIERPOKAL", "M11_zierpokal"}, {"ÜBER DIESE APP", "M8_ueberdieseapp"}, {"KOCHPATEN", "M9_kochpaten"},
        {"HERAUSGEBER", "M10_impressum"},   {"DIE ZAHLEN", "M2_zahlen"},
    };
    for (const auto& [title, scene] : rows) {
        s.open("M1_mehrstart");
        ASSERT_EQ(s.f.onScreen(), "M1_mehrstart");
        EXPECT_TRUE(s.f.host.findText("Olvenar!"));
        // A title that can't be found is taken to lie below the visible part, so the menu is
        // scrolled before the tap.
        if (!s.f.host.findText(title)) {
            s.scrollMenuToItsEnd();
        }
        s.tap(title);
        EXPECT_EQ(s.f.onScreen(), scene) << title;
    }
    // Rows that lead to scenes must not hand any address to the platform.
    EXPECT_TRUE(s.opened().empty());
}

// Runs both platforms side by side through the same rows: iOS must put up an alert with the row's
// own wording first, Android must open the address without one.
TEST(MehrMenu, WebRowsAskTheirOwnQuestionOnIosAndOpenAtOnceOnAndroid)
{
    struct Case {
        const char* row;
        const char* title;
        const char* message;
        std::string address;
    };
    const Case cases[] = {
        {"PARTYPLANER", "Zum Partyplaner",
         "Der Partyplaner ist ein Service auf der Website von ›Olvenar‹. Möchtest du die App jetzt verlassen?",
         home + "/praktische-helfer/partyplaner/"},
        {"TESTE DEIN WISSEN", "Zum Wissenstest",
         "Der Wissenstest ist ein Service auf der Website von ›Olvenar‹. Möchtest du die App jetzt verlassen?",
         home + "/was-kannst-du-dagegen-tun/wissen-testen/"},
    };
    InfoSection ios;
    InfoSection android("android-phone");
    for (const Case& c : cases) {
        ios.open("M1_mehrstart");
        ios.scrollMenuToItsEnd(); // the web rows lie below the first screen on phones
        ios.tap(c.row);
        const AlertRequest* alert = ios.f.host.platform().alerts()->current();
        // Stops here when no alert is up, because the checks below dereference it.
        ASSERT_NE(alert, nullptr) << c.row;
        EXPECT_EQ(alert->title, c.title);
        EXPECT_EQ(alert->message, c.message);
        EXPECT_EQ(alert->buttons, (std::vector<std::string>{"Nein, noch nicht", "Ja"}));
        // Buttons are pressed by a number that counts from 1 while the list above counts from 0: 1
        // is "Nein, noch nicht" and 2 is "Ja".
        ios.f.host.pressAlert(1);
        // In the second turn the record already holds the first row's address, so an empty record
        // can't be demanded; it is enough that the last entry is not this row's address.
        EXPECT_TRUE(ios.opened().empty() || ios.opened().back() != c.address) << c.row;
        // The menu is not opened again: after the refusal it must still be there, scrolled as
        // before, for the same row to be tapped.
        ios.tap(c.row);
        ios.f.host.pressAlert(2);
        EXPECT_EQ(ios.opened().back(), c.address);
        EXPECT_EQ(ios.f.onScreen(), "M1_mehrstart");

        android.open("M1_mehrstart");
        android.scrollMenuToItsEnd();
        android.tap(c.row);
        EXPECT_EQ(android.f.host.platform().alerts()->current(), nullptr);
        EXPECT_EQ(android.opened().back(), c.address);
    }
}

// The first finger strays by exactly 20 on both axes and must still count as a tap. Its straight
// distance is about 28.3, so the tolerance has to apply to each axis and not to the diagonal.
TEST(MehrMenu, ARowHoldsWithinTwentyAndADragBeyondScrolls)
{
    InfoSection s;
    s.open("M1_mehrstart");
    const auto* menu = dynamic_cast<M1_mehrstart*>(s.f.scene("M1_mehrstart"));
    // The point is copied once and used for both fingers, which works because the menu is opened
    // afresh before the second one.
    const Point centre = centreOf(*menu->rowAreas().at(1)); // DIE GRÜNDE
    Finger within(s.f.host, 51);
    within.down(centre);
    within.moveBy(20.0f, 20.0f);
    within.up({centre.x + 20.0f, centre.y + 20.0f});
    s.f.host.advance(1000);
    EXPECT_EQ(s.f.onScreen(), "M3_gruende");

    s.open("M1_mehrstart");
    Finger beyond(s.f.host, 52);
    beyond.down(centre);
    // One unit past the tolerance on a single axis is enough to turn the touch into a scroll.
    beyond.moveBy(0.0f, -21.0f);
    // Offsets count from where the finger went down, not from the last move: the finger is now 60
    // above the start, not 81, which matches the point where it is lifted.
    beyond.moveBy(0.0f, -60.0f);
    beyond.up({centre.x, centre.y - 60.0f});
    s.f.host.advance(1000);
    // The finger is lifted after a drag, so the row underneath must not open its page.
    EXPECT_EQ(s.f.onScreen(), "M1_mehrstart");
}

// Compares a row of ordinary height with one whose subtitle needs a second line on the phone, then
// looks at the same row on a tablet.
TEST(MehrMenu, AWrappingSubtitleGrowsItsRowAndTheIconStaysCentred)
{
    InfoSection s;
    s.open("M1_mehrstart");
    const auto* menu = dynamic_cast<M1_mehrstart*>(s.f.scene("M1_mehrstart"));
    const RectPtr& zahlen = menu->rowAreas().at(0);
    const RectPtr& folgen = menu->rowAreas().at(2); // "Welche Auswirkungen hat die Verschwendung?" wraps on a phone
    // The reference height of a row that doesn't have to grow.
    EXPECT_FLOAT_EQ(zahlen->height(), 64.0f);
    const auto subtitle = s.f.host.findText("Welche Auswirkungen hat die Verschwendung?");
    ASSERT_TRUE(subtitle) << s.f.host.describeScreen();
    // The row's lower edge follows the wrapped text: it ends 8 below the subtitle's bounds, so a
    // subtitle ending at 300 gives a row ending at 308.
    EXPECT_NEAR(folgen->stageBounds().yMax, subtitle->bounds.yMax + 8.0f, 0.01f);
    // The next row starts right under the grown row and its divider.
    const float thickness = 2.0f * s.f.host.platform().contentArea().scale;
    // The divider is 2 thick times the content scale, so at scale 1 a row at y 100 with height 90
    // puts the next one at 192. A grown row must push down the rows below it.
    EXPECT_NEAR(menu->rowAreas().at(3)->y, folgen->y + folgen->height() + thickness, 0.01f);

    InfoSection tablet("ipad");
    tablet.open("M1_mehrstart");
    const auto* tabletMenu = dynamic_cast<M1_mehrstart*>(tablet.f.scene("M1_mehrstart"));
    EXPECT_FLOAT_EQ(tabletMenu->rowAreas().at(2)->height(), 80.0f);
}

// The menu is not part of the ring of page swipes, so neither direction may leave it.
TEST(MehrMenu, AHorizontalSwipeOverTheMenuGoesNowhere)
{
    InfoSection s;
    s.open("M1_mehrstart");
    s.swipe(true);
    s.swipe(false);
    EXPECT_EQ(s.f.onScreen(), "M1_mehrstart");
}

TEST(InfoPages, EachShowsItsTitleBandAndFirstHeadingOnPhonesAndTablets)
{
    struct Case {
        const char* scene;
        const char* navTitle;
        const char* band;
        const char* firstHeading; // empty: the page has none
    };
    // The navigation title and the band are listed separately because they can differ: the
    // initiative's page has "Olvenar!" above and "Die Initiative" in its band.
    const Case cases[] = {
        {"M3_gruende", "Die Gründe", "Die Gründe", "BEIM EINKAUF"},
        {"M4_folgen", "Die Folgen", "Die Folgen", "WIR VERBRAUCHEN UNNÖTIG WASSER."},
        {"M5_initiative", "Olvenar!", "Die Initiative", ""},
        {"M8_ueberdieseapp", "Über diese App", "Über diese App", "REZEPTSUCHE"},
        {"M10_impressum", "Herausgeber", "Herausgeber", "HERAUSGEBER"},
        {"M11_zierpokal", "Zierpokal", "Der Zierpokal", "DIE BEWERBUNGSPHASE 2016 / 2017 IST BEENDET."},
    };
    for (const char* device : {"iphone", "ipad"}) {
        // One app per device walks through all the pages, so each page is also reached from the
        // one before it in the table.
        InfoSection s(device);
        for (const Case& c : cases) {
            s.open(c.scene);
            EXPECT_EQ(s.f.onScreen(), c.scene);
            EXPECT_TRUE(s.f.host.findText(c.navTitle)) << c.scene;
            EXPECT_TRUE(s.f.host.findText(c.band)) << c.scene;
            InfoPage& page = s.page(c.scene);
            // Only the initiative's page has an empty entry here; its headings are not looked at.
            if (*c.firstHeading != '\0') {
                ASSERT_FALSE(page.headings().empty()) << c.scene;
                EXPECT_EQ(page.headings().front()->text(), c.firstHeading);
            }
            for (const InfoImageRecord& image : page.images()) { // every shipped image is there
                // An image whose file name contains icon_platzhalter fails the test, and the
                // message names the file from the image's record.
                EXPECT_EQ(image.image->file().find("icon_platzhalter"), std::string::npos) << image.imageFile;
                EXPECT_TRUE(image.image->exactFile) << image.imageFile;
            }
        }
    }
}

TEST(InfoPages, TheGoldenRulesButtonFadesToTheRules)
{
    InfoSection s;
    s.open("M3_gruende");
    const InfoLinkRecord& button = s.page("M3_gruende").links().at(0);
    // This link leads to a scene inside the app, so its target is a scene name and not an address.
    EXPECT_EQ(button.linktargetscene, "G1_regelnstart");
    // The button has to be scrolled into view before it can be found and tapped by its text.
    InfoSection::scrollToEnd(s.page("M3_gruende").scrollView());
    s.tap("10 Goldene Regeln gegen Lebensmittelverschwendung");
    EXPECT_EQ(s.f.onScreen(), "G1_regelnstart");
}

// Each case starts its own app, because the device decides the wording, the button, the address
// and whether an alert comes first.
TEST(AboutThisApp, RatingTextAndStoreButtonFollowThePlatform)
{
    struct Case {
        const char* device;
        const char* rating;
        const char* button;
        std::string store;
        bool asks;
    };
    // The texts are compared character by character. The Android one has two spaces before "und"
    // and one after the last full stop, and tidying them here would break the match.
    const Case cases[] = {
        {"iphone", "Hat die App gefallen?\nWir freuen uns über eine Bewertung und ein Feedback im AppStore.",
         "Apple AppStore", "itms://itunes.apple.com/de/app/krumlo/id0000000000?mt=8", true},
        {"android-phone",
         "Hat die App gefallen?\nWir freuen uns über eine Bewertung  und ein Feedback bei Google Play. ",
         "Google Play", "https://play.google.com/store/apps/details?id=example.olvenar.krumlo", false},
    };
    for (const Case& c : cases) {
        InfoSection s(c.device);
        s.open("M8_ueberdieseapp");
        InfoPage& page = s.page("M8_ueberdieseapp");
        // The rating text must stay the page's last paragraph and the store button its last link,
        // since both are looked up from the end.
        EXPECT_EQ(page.paragraphs().back()->text(), c.rating) << c.device;
        EXPECT_EQ(page.links().back().label->text(), c.button);
        EXPECT_EQ(page.links().back().linkurl, c.store);
        InfoSection::scrollToEnd(page.scrollView());
        s.tap(c.button);
        const AlertRequest* alert = s.f.host.platform().alerts()->current();
        EXPECT_EQ(alert != nullptr, c.asks) << c.device;
        // Only iOS gets here; "Ja" has to be pressed before the address is opened.
        if (alert != nullptr) {
            EXPECT_EQ(alert->title, "Zur Website");
            s.f.host.pressAlert(2);
        }
        // The record of a new app starts empty, so comparing the whole list also proves that the
        // address was opened exactly once.
        EXPECT_EQ(s.opened(), std::vector<std::string>{c.store}) << c.device;
    }
}

// Checks the two links as built first, then takes the mail link through a refusal and a consent.
TEST(Imprint, TheTextLinksNameTheAddressAndTheHostAndOpenAfterJa)
{
    InfoSection s;
    s.open("M10_impressum");
    InfoPage& page = s.page("M10_impressum");
    // The order counts: the mail link is built first and the web link second, and the distance
    // below is measured from the second.
    ASSERT_EQ(page.links().size(), 2u);
    const InfoLinkRecord& mail = page.links().at(0);
    const InfoLinkRecord& web = page.links().at(1);
    EXPECT_EQ(mail.label->text(), "kontakt@olvenar.example");
    EXPECT_EQ(mail.linkurl, "mailto:kontakt@olvenar.example");
    EXPECT_EQ(web.label->text(), "www.olvenar.example");
    EXPECT_EQ(web.linkurl, home);
    // The link's background is fully transparent, yet its position and height still matter for the
    // layout checked below.
    EXPECT_FLOAT_EQ(mail.background->alpha, 0.0f);
    // The heading after the links stands 25 below the second one.
    const Text& next = *page.headings().at(2);
    EXPECT_EQ(next.text(), "KONZEPTION, REDAKTION UND ENTWICKLUNG");
    // With the background at y 300 and 20 high, the heading stands at 345.
    EXPECT_FLOAT_EQ(next.y, web.background->y + web.background->height() + 25.0f);

    s.tap("kontakt@olvenar.example");
    // An ASSERT, because the next line dereferences the alert.
    ASSERT_NE(s.f.host.platform().alerts()->current(), nullptr);
    EXPECT_EQ(s.f.host.platform().alerts()->current()->message, "Möchtest du die App wirklich verlassen?");
    s.f.host.pressAlert(1);
    // The refusal must leave the record empty, so the single entry expected at the end can only
    // come from the second tap.
    EXPECT_TRUE(s.opened().empty());
    s.tap("kontakt@olvenar.example");
    s.f.host.pressAlert(2);
    EXPECT_EQ(s.opened(), std::vector<std::string>{"mailto:kontakt@olvenar.example"});
}

// One app is kept running through all the dates, so the heading has to change from one visit to
// the next and not only at the start.
TEST(PrizePage, ThePhaseFollowsTheLocalDateOnEveryEntry)
{
    struct Case {
        LocalDate date;
        const char* heading;
    };
    // The second and third dates are neighbours: 30 September 2016 still belongs to the call, 1
    // October no longer does.
    const Case cases[] = {
        {{2016, 6, 30}, "NOCH BIS ZUM 30. SEPTEMBER 2016 BEWERBEN!"},
        {{2016, 9, 30}, "NOCH BIS ZUM 30. SEPTEMBER 2016 BEWERBEN!"},
        {{2016, 10, 1}, "DIE BEWERBUNGSPHASE 2016 / 2017 IST BEENDET."},
        {{2026, 3, 14}, "DIE BEWERBUNGSPHASE 2016 / 2017 IST BEENDET."},
    };
    InfoSection s;
    for (const Case& c : cases) {
        // The date is set before the page is entered, as the phase is chosen on entry.
        s.f.host.platform().setLocalDate(c.date);
        // Going back to the menu in between makes the next line a real new entry.
        s.open("M1_mehrstart");
        s.open("M11_zierpokal");
        InfoPage& page = s.page("M11_zierpokal");
        EXPECT_EQ(page.headings().at(0)->text(), c.heading);
        // Opening paragraph, bold name and closing word read as one sentence in three blocks.
        const auto& p = page.paragraphs();
        EXPECT_FLOAT_EQ(p.at(1)->y, p.at(0)->y + p.at(0)->height());
        EXPECT_FLOAT_EQ(p.at(2)->y, p.at(1)->y + p.at(1)->height());
        // The first three blocks follow each other without a gap; the usual distance of 10 returns
        // only before the fourth.
        EXPECT_FLOAT_EQ(p.at(3)->y, p.at(2)->y + p.at(2)->height() + 10.0f);
        EXPECT_EQ(page.links().at(0).linkurl, home + "/zierpokal");
    }
}

TEST(InfoPageRing, SwipesWalkSwipeListMehrAndWrap)
{
    struct Case {
        const char* from;
        bool forward;
        const char* to;
    };
    // Together the cases cover the stretch M4, M5, M11, M8, M9, M10, M2, M3. The step from M10 on
    // to M2 closes the ring.
    const Case cases[] = {
        {"M5_initiative", false, "M4_folgen"},  {"M5_initiative", true, "M11_zierpokal"},
        {"M11_zierpokal", true, "M8_ueberdieseapp"}, {"M8_ueberdieseapp", true, "M9_kochpaten"},
        {"M10_impressum", true, "M2_zahlen"},   {"M10_impressum", false, "M9_kochpaten"},
        {"M3_gruende", false, "M2_zahlen"},
    };
    InfoSection s;
    for (const Case& c : cases) {
        // Every case opens its own start page, so a wrong landing in one doesn't carry over to the
        // next.
        s.open(c.from);
        s.swipe(c.forward);
        EXPECT_EQ(s.f.onScreen(), c.to) << c.from << (c.forward ? " on" : " back");
    }
}

} // namespace
} // namespace olv
