// The information-page builder: where each step puts its element and moves the
// cursor, how wide images are by mode and device, the placeholders, and what a link
// button does when it is released, cancelled or dragged.
#include "info/info_builder_scene.h"
#include "info/info_page.h"
#include "shell/links/confirm_leave_app.h"
#include "shell/support/app_fixture.h"
#include "shell/support/finger.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace olv {
namespace {

using testing::AppFixture;
using testing::centreOf;
using testing::Finger;

// A builder page on the stage above the scene layer, outside any scene.
struct BuiltPage {
    // The member initialisers have already made the view, the owner and the options when this body
    // runs, so the page can be built from them at once.
    explicit BuiltPage(const char* device = "iphone") : f(device)
    {
        page = std::make_unique<InfoPage>(*f.app, *view, owner, options);
        // Index 1 places the view directly above the root's first child.
        f.host.platform().stage().root().insertAt(1, view);
    }

    const DesignTokens& design() const { return f.app->design(); }
    // The list is returned by value, so each call is a snapshot of the addresses opened so far.
    std::vector<std::string> opened() { return f.host.platform().recordedUrls()->opened(); }

    // The fixture is declared first and therefore destroyed last, after everything that was built
    // on its app.
    AppFixture f;
    Owner owner;
    SceneOptions options = infoPageOptions("Testseite", "M3_gruende");
    GroupPtr view = std::make_shared<Group>();
    // As the last member the page is destroyed first, while its view, owner and options still
    // exist.
    std::unique_ptr<InfoPage> page;
};

TEST(InfoPageCursor, EachStepPlacesItsElementAndMovesTheCursorByItsGaps)
{
    BuiltPage b;
    InfoPage& page = *b.page;
    const DesignTokens& d = b.design();
    const float start = d.scrollerLayout.ContentStart;
    EXPECT_FLOAT_EQ(page.layoutCursor(), start);

    // No gapAfter is given, so the default of 30 applies. Together with the icon the cursor moves
    // by −10 + 80 + 10 + 30 = 110.
    page.infoTitleBlock({.title = "Die Gründe", .subtitle = "Warum werfen wir soviel weg?", .iconName = "gruende"});
    const float afterBand = page.layoutCursor();
    // Phone: the 80 × 80 icon at C − 10 is lower than the subtitle, so the band ends 10 below it.
    EXPECT_FLOAT_EQ(afterBand, start - 10.0f + 80.0f + 10.0f + 30.0f);

    page.addInfoTitle("Beim Einkauf"); // the first heading: no gap before it
    // Text heights depend on the font, so the expected positions are derived from the laid-out
    // element and not written as fixed numbers.
    const Text& first = *page.headings().at(0);
    EXPECT_EQ(first.text(), "BEIM EINKAUF");
    EXPECT_FLOAT_EQ(first.y, afterBand);
    EXPECT_FLOAT_EQ(page.layoutCursor(), bottomOf(first) + 5.0f);

    page.addInfoText("Ein Absatz.");
    const Text& paragraph = *page.paragraphs().at(0);
    EXPECT_FLOAT_EQ(paragraph.y, bottomOf(first) + 5.0f);
    EXPECT_FLOAT_EQ(page.layoutCursor(), bottomOf(paragraph) + 10.0f);

    const float beforeImage = page.layoutCursor();
    page.addInfoImage("mehr_infoillu_c.png", 1600.0f, 900.0f, InfoImageMode::wide);
    const Image& image = *page.images().at(0).image;
    // An image brings its own 10 above it, on top of the gap the paragraph left, and leaves 20
    // below.
    EXPECT_FLOAT_EQ(image.y, beforeImage + 10.0f);
    EXPECT_FLOAT_EQ(page.layoutCursor(), bottomOf(image) + 20.0f);

    page.addInfoCaption("Quelle: eine Studie");
    const Text& caption = *page.captions().at(0).text;
    EXPECT_FLOAT_EQ(caption.y, bottomOf(image) + 10.0f); // 10 below the image, not 20
    // The caption is drawn 10 above the cursor, but the cursor itself is not moved back first.
    // With the image's bottom at 300 and a caption 12 high, the caption runs from 310 to 322,
    // while the cursor goes from 320 to 320 + 12 + 5 = 337, which is 15 below the caption.
    EXPECT_FLOAT_EQ(page.layoutCursor(), bottomOf(caption) + 15.0f); // the cursor grew by its height + 5
    EXPECT_EQ(page.captions().at(0).subTitle, "Quelle: eine Studie");

    const float beforeSecond = page.layoutCursor();
    page.addInfoTitle("Bei der Aufbewahrung"); // every later heading: 15 before it
    EXPECT_FLOAT_EQ(page.headings().at(1)->y, beforeSecond + 15.0f);

    const float beforeLink = page.layoutCursor();
    page.addInfoLink({.label = "zur Website der Initiative"});
    const Rect& background = *page.links().at(0).background;
    EXPECT_FLOAT_EQ(background.y, beforeLink);
    EXPECT_FLOAT_EQ(background.height(), page.links().at(0).label->height() + 2.0f * 10.0f);
    // The button leaves 30 below its background and, unlike an image, adds nothing above it.
    EXPECT_FLOAT_EQ(page.layoutCursor(), bottomOf(background) + 30.0f);

    // The 60 at the end of the page counts from the cursor before the closing step, so it is read
    // first.
    const float beforeEnd = page.layoutCursor();
    const float scrollHeight = page.infoPageEnd();
    // The page ends 60 below its last element but never before one visible area is filled; the
    // bottom offset comes on top in both cases.
    const float end = std::max(beforeEnd + 60.0f, d.scrollerLayout.LayoutStart + d.visibleScreenHeight);
    EXPECT_FLOAT_EQ(scrollHeight, end + d.scrollerLayout.bottomOffset);
}

TEST(InfoPageCursor, AShortPageIsOneVisibleAreaHighWithTheFillerBelow)
{
    BuiltPage b;
    const DesignTokens& d = b.design();
    // With gapAfter at 0 and a single sentence the content stays far shorter than the screen, so
    // the minimum height decides.
    b.page->infoTitleBlock({.title = "Kurz", .subtitle = "Eine Zeile", .iconName = "zierpokal", .gapAfter = 0.0f});
    b.page->addInfoText("Nur ein Satz.");
    EXPECT_FLOAT_EQ(b.page->infoPageEnd(),
                    d.scrollerLayout.LayoutStart + d.visibleScreenHeight + d.scrollerLayout.bottomOffset);
    // The returned height and the one the scroll view works with must be the same value, or the
    // page would scroll too far or too little.
    EXPECT_FLOAT_EQ(b.page->scrollView().contentHeight(),
                    d.scrollerLayout.LayoutStart + d.visibleScreenHeight + d.scrollerLayout.bottomOffset);
}

TEST(InfoPageCursor, AWrappingSubtitleEndsTheBandFifteenBelowIt)
{
    BuiltPage b;
    const float start = b.design().scrollerLayout.ContentStart;
    b.page->infoTitleBlock({.title = "Kochpaten",
                            .subtitle = "Spitzenköchinnen und -köche und Prominente unterstützen diese App mit "
                                        "Rezepten für Krumlo",
                            .iconName = "kochpaten",
                            .gapAfter = 0.0f});
    const auto& texts = b.page->content().children();
    // This relies on the title block adding the subtitle as its last child. If that order changes,
    // the cast may give null and the next line stops the test.
    const auto subtitle = std::dynamic_pointer_cast<Text>(texts.back());
    ASSERT_TRUE(subtitle);
    // The band ends below whichever is lower, icon or subtitle. Without this check the test could
    // pass or fail on a subtitle that did not wrap far enough to matter.
    ASSERT_GT(bottomOf(*subtitle), start - 10.0f + 80.0f); // below the icon
    EXPECT_FLOAT_EQ(b.page->layoutCursor(), bottomOf(*subtitle) + 15.0f);
}

TEST(InfoPageCursor, ParagraphsWithoutGapAndTabletImagesWithTheDoubledGap)
{
    BuiltPage b("ipad");
    InfoPage& page = *b.page;
    // Without a gap the cursor stops exactly at the text's bottom edge, so the next paragraph
    // joins on and a sentence can change its font midway.
    page.addInfoText("Zum zweiten Mal zeichnet das Vrakamt mit dem", InfoTextStyle::regular, InfoTextGap::none);
    EXPECT_FLOAT_EQ(page.layoutCursor(), bottomOf(*page.paragraphs().at(0)));
    page.addInfoText("Preis", InfoTextStyle::bold, InfoTextGap::none);
    EXPECT_EQ(page.paragraphs().at(1)->style().font, b.design().myFonts.sansBold);
    EXPECT_FLOAT_EQ(page.paragraphs().at(1)->y, bottomOf(*page.paragraphs().at(0)));
    page.addInfoText("aus.");
    EXPECT_FLOAT_EQ(page.layoutCursor(), bottomOf(*page.paragraphs().at(2)) + 10.0f);

    page.addInfoImage("mehr_zierpokal2017.png", 280.0f, 140.0f, InfoImageMode::column, InfoImageGap::doubledOnTablet);
    // The usual gap of 20 below an image becomes 40, because the mode asks for doubling and the
    // device is a tablet.
    EXPECT_FLOAT_EQ(page.layoutCursor(), bottomOf(*page.images().at(0).image) + 40.0f);
}

TEST(InfoPageImages, WidthAndPlaceFollowModeAndDevice)
{
    struct Case {
        const char* device;
        InfoImageMode mode;
        float x;
        float width;
    };
    // On the phone a column image keeps 20 free on each side of 320, and a wide one takes it all.
    // On the tablet both are centred in 768: (768 − 480) / 2 = 144 and (768 − 624) / 2 = 72.
    const Case cases[] = {
        {"iphone", InfoImageMode::column, 20.0f, 280.0f},
        {"iphone", InfoImageMode::wide, 0.0f, 320.0f},
        {"ipad", InfoImageMode::column, 144.0f, 480.0f},
        {"ipad", InfoImageMode::wide, 72.0f, 624.0f},
    };
    for (const Case& c : cases) {
        BuiltPage b(c.device);
        b.page->addInfoImage("mehr_wimselquartett.png", 280.0f, 224.0f, c.mode);
        const Image& image = *b.page->images().at(0).image;
        EXPECT_FLOAT_EQ(image.x, c.x) << c.device;
        EXPECT_FLOAT_EQ(image.width(), c.width) << c.device;
        // The height follows the given ratio 224 / 280 = 0.8 and not the given size, so the
        // tablet's column image is 384 high.
        EXPECT_FLOAT_EQ(image.height(), c.width * 0.8f) << c.device;
        const std::string folder = std::string(c.device) == "ipad" ? "imagestablet/" : "images/";
        EXPECT_EQ(image.file().substr(0, folder.size()), folder) << c.device;
    }
}

TEST(InfoPagePlaceholders, MissingTextsAndFilesShowThePlaceholders)
{
    BuiltPage b;
    InfoPage& page = *b.page;
    page.addInfoTitle("");
    page.addInfoText("");
    // An empty name without a size still adds a record, so the indexes of later images do not
    // shift.
    page.addInfoImage("", std::nullopt, std::nullopt, InfoImageMode::column);
    page.addInfoCaption("");
    page.addInfoImage("mehr_gibt_es_nicht.png", 1600.0f, 900.0f, InfoImageMode::wide);
    EXPECT_EQ(page.headings().at(0)->text(), "KEIN TEXT DEFINIERT");
    EXPECT_EQ(page.paragraphs().at(0)->text(), "Kein Text definiert.");
    EXPECT_EQ(page.captions().at(0).text->text(), "Kein Text definiert.");
    const InfoImageRecord& defaulted = page.images().at(0);
    EXPECT_EQ(defaulted.image->file(), "images/icon_platzhalter.png");
    EXPECT_FLOAT_EQ(defaulted.image->height(), 140.0f); // layoutWidth × 0.5 over layoutWidth
    const InfoImageRecord& missing = page.images().at(1);
    EXPECT_EQ(missing.image->file(), "images/icon_platzhalter.png");
    // The record keeps the name that was asked for, although the element shows the placeholder.
    EXPECT_EQ(missing.imageFile, "mehr_gibt_es_nicht.png");
    // The size passed in still rules when the file is missing: 320 × 900 / 1600 = 180. The layout
    // below does not jump because of a missing image.
    EXPECT_FLOAT_EQ(missing.image->height(), 180.0f); // still 16:9
}

// The builder's link button, pressed by one finger.
struct LinkButton : ::testing::Test {
    void build(const char* device, InfoLink link)
    {
        // The new page and its app are built before the assignment destroys the old ones, so each
        // call starts from a fresh state.
        b = std::make_unique<BuiltPage>(device);
        b->page->addInfoText(std::string(40, 'x'));
        b->page->addInfoLink(std::move(link));
        b->page->infoPageEnd();
        // The centre is taken last, when the button has its final place; taps made with an older
        // value could miss it.
        centre = centreOf(*b->page->links().at(0).background);
    }
    void tap()
    {
        Finger finger(b->f.host, 1);
        finger.down(centre);
        finger.upAtStart();
        // The pause lets whatever the release set off, such as the alert, appear before it is
        // examined.
        b->f.host.advance(300);
    }

    std::unique_ptr<BuiltPage> b;
    Point centre;
};

TEST_F(LinkButton, WhatAReleaseDoes)
{
    struct Case {
        const char* what;
        const char* device;
        InfoLink link;
        int answer; // 0: no alert expected
        std::vector<std::string> opened;
        std::string onScreen;
    };
    const std::string home = "https://www.olvenar.example";
    // The answers are counted from 1: 1 declines and 2 confirms. With a target scene the url is
    // ignored entirely, so no alert appears and nothing is opened even on the iphone.
    const std::vector<Case> cases = {
        {"target scene wins over the url", "iphone",
         {.label = "Regeln", .url = "https://x.example/", .targetScene = "G1_regelnstart"}, 0, {}, "G1_regelnstart"},
        {"an empty url opens the home page after Ja", "iphone", {.label = "Website"}, 2, {home}, ""},
        {"Nein, noch nicht opens nothing", "iphone", {.label = "Website", .url = "https://x.example/a"}, 1, {}, ""},
        {"Android opens at once", "android-phone", {.label = "Store", .url = "https://x.example/s"}, 0,
         {"https://x.example/s"}, ""},
    };
    for (const Case& c : cases) {
        build(c.device, c.link);
        tap();
        const AlertRequest* alert = b->f.openAlert();
        // Without an expected alert, none may be open: going to a scene inside the app and opening
        // a url on Android both happen without a question.
        if (c.answer == 0) {
            EXPECT_EQ(alert, nullptr) << c.what;
        } else {
            ASSERT_NE(alert, nullptr) << c.what;
            EXPECT_EQ(alert->title, "Zur Website");
            EXPECT_EQ(alert->message, "Möchtest du die App wirklich verlassen?");
            // The alert's texts are compared before this call, since answering ends the request
            // that the pointer refers to.
            b->f.host.pressAlert(c.answer);
        }
        EXPECT_EQ(b->opened(), c.opened) << c.what;
        // An empty name means that the case makes no claim about the scene.
        if (!c.onScreen.empty()) {
            EXPECT_EQ(b->f.onScreen(), c.onScreen) << c.what;
        }
    }
}

TEST_F(LinkButton, ACancelledTouchActsAndADragBeyondTenScrollsInstead)
{
    // Android opens the url without an alert, so the number of opened addresses shows directly
    // whether a touch acted.
    build("android-phone", {.label = "Website", .url = "https://x.example/a"});
    Finger cancelled(b->f.host, 1);
    cancelled.down(centre);
    // A touch the system takes away counts as a release here, as long as the finger has not moved
    // too far.
    cancelled.cancel(centre);
    EXPECT_EQ(b->opened(), std::vector<std::string>{"https://x.example/a"});

    const Rect& background = *b->page->links().at(0).background;
    Finger dragged(b->f.host, 2);
    dragged.down(centre);
    b->f.host.advance(250);
    EXPECT_FLOAT_EQ(background.alpha, 1.0f); // pressed
    // 11 is the first whole step beyond the limit of 10. From here the touch belongs to the scroll
    // view, and the later release must not act.
    dragged.moveBy(0.0f, -11.0f);
    dragged.moveBy(0.0f, -40.0f);
    dragged.up({centre.x, centre.y - 40.0f});
    b->f.host.advance(250);
    // The one entry is still that of the cancelled touch, and the background has faded from the
    // pressed 1.0 back to its resting 0.5.
    EXPECT_EQ(b->opened().size(), 1u);
    EXPECT_FLOAT_EQ(background.alpha, 0.5f);

    Finger within(b->f.host, 3);
    within.down(centre);
    // The straight line of this move is about 14.1 long, yet the button still acts, so the limit
    // of 10 is not measured along the diagonal.
    within.moveBy(10.0f, -10.0f); // exactly the distance still holds
    within.up({centre.x + 10.0f, centre.y - 10.0f});
    EXPECT_EQ(b->opened().size(), 2u);
}

TEST_F(LinkButton, AnAnswerAfterThePageIsGoneTouchesNothingFreed)
{
    // The iphone is needed here because only its path leaves an alert open while the page goes
    // away.
    build("iphone", {.label = "Website", .url = "https://x.example/a"});
    tap();
    ASSERT_NE(b->f.openAlert(), nullptr);
    b->page.reset();
    // The view shares ownership of the elements, so resetting the page alone would leave the
    // button alive; both have to go before the answer comes.
    b->view->removeAll();
    b->f.host.pressAlert(2);
    // The confirmed url still opens, so the pending answer must carry all it needs and may not
    // reach back into the page.
    EXPECT_EQ(b->opened(), std::vector<std::string>{"https://x.example/a"});
}

TEST(InfoTextLinks, TheRunStartsTenHigherSitsWithoutGapsAndIsInvisibleAtRest)
{
    BuiltPage b;
    InfoPage& page = *b.page;
    page.addInfoText("Kontakt");
    const float afterParagraph = page.layoutCursor();
    page.addInfoTextLinks({{.label = "kontakt@olvenar.example", .url = "mailto:kontakt@olvenar.example"},
                           {.label = "www.olvenar.example", .url = "https://www.olvenar.example"}});
    const InfoLinkRecord& mail = page.links().at(0);
    const InfoLinkRecord& web = page.links().at(1);
    // The 10 taken back is the gap the paragraph left, so the first link's background starts right
    // at the paragraph's bottom edge.
    EXPECT_FLOAT_EQ(mail.background->y, afterParagraph - 10.0f);
    // A text link shows no background at rest, whereas a link button rests at 0.5.
    EXPECT_FLOAT_EQ(mail.background->alpha, 0.0f);
    // The background is only 4 higher than the label, against 20 for a link button, which keeps
    // the run as dense as text.
    EXPECT_FLOAT_EQ(mail.background->height(), mail.label->height() + 4.0f);
    EXPECT_FLOAT_EQ(mail.label->x, b.design().screenPadding.left);
    EXPECT_FLOAT_EQ(web.background->y, bottomOf(*mail.background));
    // Only the last link of the run is followed by a gap.
    EXPECT_FLOAT_EQ(page.layoutCursor(), bottomOf(*web.background) + 10.0f);
    EXPECT_FLOAT_EQ(mail.icon->width(), 15.0f);
    // The icon stands as far from the right edge as from the top and bottom if centred: a
    // background 35 high leaves (35 − 15) / 2 = 10.
    EXPECT_FLOAT_EQ(mail.icon->x + 15.0f, mail.background->x + mail.background->width() -
                                              (mail.background->height() - 15.0f) * 0.5f);
}

} // namespace
} // namespace olv
