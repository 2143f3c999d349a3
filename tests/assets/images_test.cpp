// The built image files: every file the app shows exists, has the aspect ratio of the
// size it is shown at and enough pixels for a screen scale of 2, is white where it sits on
// a coloured bar or is tinted, and the photographs are real JPEG files.

#include "assets/image_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace olv::test {
namespace {

// Chooses the checks beyond size and aspect ratio, which apply to each row of the table. A white
// file is searched for coloured pixels, a photo must begin like a JPEG and be opaque, and any adds
// nothing.
enum class Look {
    any,
    white, // every visible pixel is white: shown on an orange or green bar, or tinted
    photo, // a JPEG file without transparency
};

struct ShownImage {
    // Relative to the built resource folder, which both ImageFile and startsLikeJpeg put in front.
    const char* file;
    float width;  // shown size in content units
    // A fraction is allowed: the tablet infographic e is 624 wide with a ratio of 1060 to 1600,
    // which gives 413.4.
    float height;
    Look look;
};

// The one table that three tests walk through. A new row is checked for size at once, and for
// colour or file type according to its look. Phone and tablet files have rows of their own because
// their shown sizes differ.
const std::vector<ShownImage>& shownImages()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A row of 40 by 40 demands a file of at least 80 by 80 pixels.
    static const std::vector<ShownImage> images = {
        // navigation bar
        {"images/icon_backbutton_white.png", 20, 20, Look::white},
        {"images/icon_navbar_navoverlay1.png", 40, 40, Look::white},
        {"images/icon_navbar_navoverlay2.png", 30, 30, Look::white},
        // overlay menu
        {"images/icon_navoverlay_rezepte.png", 40, 40, Look::white},
        {"images/icon_navoverlay_merkliste.png", 40, 40, Look::white},
        {"images/icon_navoverlay_merkliste_leer.png", 40, 40, Look::white},
        {"images/icon_navoverlay_kochpaten.png", 40, 40, Look::white},
        {"images/icon_navoverlay_planerliste.png", 40, 40, Look::white},
        {"images/icon_navoverlay_einkaufsliste.png", 40, 40, Look::white},
        {"images/icon_navoverlay_lexikon.png", 40, 40, Look::white},
        {"images/icon_navoverlay_goldeneregeln.png", 40, 40, Look::white},
        {"images/icon_navoverlay_mehr.png", 40, 40, Look::white},
        {"imagestablet/icon_navoverlay_rezepte.png", 54, 54, Look::white},
        {"imagestablet/icon_navoverlay_merkliste.png", 54, 54, Look::white},
        {"imagestablet/icon_navoverlay_merkliste_leer.png", 54, 54, Look::white},
        {"imagestablet/icon_navoverlay_kochpaten.png", 54, 54, Look::white},
        {"imagestablet/icon_navoverlay_planerliste.png", 54, 54, Look::white},
        {"imagestablet/icon_navoverlay_einkaufsliste.png", 54, 54, Look::white},
        {"imagestablet/icon_navoverlay_lexikon.png", 54, 54, Look::white},
        {"imagestablet/icon_navoverlay_goldeneregeln.png", 54, 54, Look::white},
        {"imagestablet/icon_navoverlay_mehr.png", 54, 54, Look::white},
        {"images/logo_navoverlay.png", 40, 80, Look::white},
        {"imagestablet/logo_navoverlay.png", 80, 160, Look::white},
        {"images/schatten_linksunten.png", 6, 6, Look::any},
        // title scene
        {"images/start_logo_vrak.png", 140, 70, Look::any},
        {"imagestablet/start_logo_vrak.png", 210, 105, Look::any},
        {"images/start_kampagnenlogo.png", 80, 140, Look::any},
        {"imagestablet/start_kampagnenlogo.png", 160, 280, Look::any},
        {"images/startbild_apfel.jpg", 320, 280, Look::photo},
        {"images/startbild_brot.jpg", 320, 280, Look::photo},
        {"images/startbild_kaese.jpg", 320, 280, Look::photo},
        {"images/startbild_kartoffel.jpg", 320, 280, Look::photo},
        {"imagestablet/startbild_apfel.jpg", 680, 595, Look::photo},
        {"imagestablet/startbild_brot.jpg", 680, 595, Look::photo},
        {"imagestablet/startbild_kaese.jpg", 680, 595, Look::photo},
        {"imagestablet/startbild_kartoffel.jpg", 680, 595, Look::photo},
        // golden rules: list rows (one file on phones and tablets), rule pages, rule 1's button
        {"images/icon_regeln_liste_1.png", 60, 60, Look::any},
        {"images/icon_regeln_liste_2.png", 60, 60, Look::any},
        {"images/icon_regeln_liste_3.png", 60, 60, Look::any},
        {"images/icon_regeln_liste_4.png", 60, 60, Look::any},
        {"images/icon_regeln_liste_5.png", 60, 60, Look::any},
        {"images/icon_regeln_liste_6.png", 60, 60, Look::any},
        {"images/icon_regeln_liste_7.png", 60, 60, Look::any},
        {"images/icon_regeln_liste_8.png", 60, 60, Look::any},
        {"images/icon_regeln_liste_9.png", 60, 60, Look::any},
        {"images/icon_regeln_liste_10.png", 60, 60, Look::any},
        {"images/icon_regeln_detail_2.png", 100, 100, Look::any},
        {"images/icon_regeln_detail_3.png", 100, 100, Look::any},
        {"images/icon_regeln_detail_4.png", 100, 100, Look::any},
        {"images/icon_regeln_detail_5.png", 100, 100, Look::any},
        {"images/icon_regeln_detail_6.png", 100, 100, Look::any},
        {"images/icon_regeln_detail_7.png", 100, 100, Look::any},
        {"images/icon_regeln_detail_8.png", 100, 100, Look::any},
        {"images/icon_regeln_detail_9.png", 100, 100, Look::any},
        {"images/icon_regeln_detail_10.png", 100, 100, Look::any},
        {"imagestablet/icon_regeln_detail_2.png", 150, 150, Look::any},
        {"imagestablet/icon_regeln_detail_3.png", 150, 150, Look::any},
        {"imagestablet/icon_regeln_detail_4.png", 150, 150, Look::any},
        {"imagestablet/icon_regeln_detail_5.png", 150, 150, Look::any},
        {"imagestablet/icon_regeln_detail_6.png", 150, 150, Look::any},
        {"imagestablet/icon_regeln_detail_7.png", 150, 150, Look::any},
        {"imagestablet/icon_regeln_detail_8.png", 150, 150, Look::any},
        {"imagestablet/icon_regeln_detail_9.png", 150, 150, Look::any},
        {"imagestablet/icon_regeln_detail_10.png", 150, 150, Look::any},
        {"images/icon_bu_goldregel1.png", 30, 30, Look::white},
        // lexicon
        {"images/icon_titel_lexikon.png", 80, 80, Look::white},
        {"imagestablet/icon_titel_lexikon.png", 120, 120, Look::white},
        {"images/icon_lexdetail_ok.png", 20, 20, Look::any},
        {"images/icon_lexdetail_achtung.png", 20, 20, Look::any},
        // search scene
        {"images/icon_bu_suche_pfeil_ws15.png", 20, 20, Look::any},
        {"images/icon_bu_suche_iks_ws15.png", 20, 20, Look::white},
        {"images/icon_bu_suche_fix.png", 22, 22, Look::white},
        {"images/icon_titel_suche.png", 60, 60, Look::white},
        {"imagestablet/icon_titel_suche.png", 100, 100, Look::white},
        {"images/icon_bu_rezepteanzeigen.png", 30, 30, Look::white},
        {"images/icon_bu_rezepteanzeigen2.png", 30, 30, Look::any},
        {"images/zierpokal_stern.png", 100, 100, Look::any},
        {"imagestablet/zierpokal_stern.png", 150, 150, Look::any},
        {"images/icon_list_pfeil_ws12.png", 24, 24, Look::white},
        {"images/icon_bu_kochpate.png", 30, 30, Look::white},
        {"images/icon_fresh_white_200.png", 30, 30, Look::white},
        {"images/icon_bu_wwwlink.png", 18, 18, Look::white},
        // lists
        {"images/icon_fresh_darkgreen_200.png", 50, 50, Look::any},
        {"images/icon_list30_white.png", 15, 15, Look::white},
        {"images/icon_list_favorite2.png", 25, 25, Look::white},
        {"images/icon_list_favorite3.png", 25, 25, Look::white},
        {"images/icon_list_onplanner_1.png", 40, 40, Look::white},
        {"images/icon_list_onplanner_2.png", 40, 40, Look::any},
        {"images/icon_titel_merkliste.png", 80, 80, Look::white},
        {"images/icon_titel_merkliste_leer.png", 80, 80, Look::white},
        {"imagestablet/icon_titel_merkliste.png", 120, 120, Look::white},
        {"imagestablet/icon_titel_merkliste_leer.png", 120, 120, Look::white},
        // recipe page
        {"images/icon_rezept_titel_planer1.png", 60, 80, Look::white},
        {"images/icon_rezept_titel_planer2.png", 60, 80, Look::any},
        {"imagestablet/icon_rezept_titel_planer1.png", 90, 120, Look::white},
        {"imagestablet/icon_rezept_titel_planer2.png", 90, 120, Look::any},
        {"images/icon_rezept_titel_merken2.png", 60, 60, Look::white},
        {"images/icon_rezept_titel_merken4.png", 60, 60, Look::any},
        {"imagestablet/icon_rezept_titel_merken2.png", 90, 90, Look::white},
        {"imagestablet/icon_rezept_titel_merken4.png", 90, 90, Look::any},
        {"images/icon_rezept_kochpate.png", 50, 50, Look::white},
        {"images/icon_rezept_fuss_kreis_merkliste1.png", 50, 50, Look::white},
        {"images/icon_rezept_fuss_kreis_merkliste2.png", 50, 50, Look::any},
        {"images/icon_rezept_fuss_kreis_planer1.png", 50, 50, Look::white},
        {"images/icon_rezept_fuss_kreis_planer2.png", 50, 50, Look::any},
        // information pages
        {"images/icon_mehr_titel_zahlen.png", 80, 80, Look::white},
        {"images/icon_mehr_titel_gruende.png", 80, 80, Look::white},
        {"images/icon_mehr_titel_folgen.png", 80, 80, Look::white},
        {"images/icon_mehr_titel_initiative.png", 80, 80, Look::white},
        {"images/icon_mehr_titel_ueberdieapp.png", 80, 80, Look::white},
        {"images/icon_mehr_titel_herausgeber.png", 80, 80, Look::white},
        {"images/icon_mehr_titel_zierpokal.png", 80, 80, Look::white},
        {"images/icon_mehr_titel_kochpaten.png", 80, 80, Look::white},
        {"imagestablet/icon_mehr_titel_zahlen.png", 120, 120, Look::white},
        {"imagestablet/icon_mehr_titel_gruende.png", 120, 120, Look::white},
        {"imagestablet/icon_mehr_titel_folgen.png", 120, 120, Look::white},
        {"imagestablet/icon_mehr_titel_initiative.png", 120, 120, Look::white},
        {"imagestablet/icon_mehr_titel_ueberdieapp.png", 120, 120, Look::white},
        {"imagestablet/icon_mehr_titel_herausgeber.png", 120, 120, Look::white},
        {"imagestablet/icon_mehr_titel_zierpokal.png", 120, 120, Look::white},
        {"imagestablet/icon_mehr_titel_kochpaten.png", 120, 120, Look::white},
        {"images/icon_mehr_start_zahlen.png", 60, 60, Look::white},
        {"images/icon_mehr_start_gruende.png", 60, 60, Look::white},
        {"images/icon_mehr_start_folgen.png", 60, 60, Look::white},
        {"images/icon_mehr_start_initiative.png", 60, 60, Look::white},
        {"images/icon_mehr_start_zierpokal.png", 60, 60, Look::white},
        {"images/icon_mehr_start_partyplaner.png", 60, 60, Look::white},
        {"images/icon_mehr_start_wissenstest.png", 60, 60, Look::white},
        {"images/icon_mehr_start_ueberdieapp.png", 60, 60, Look::white},
        {"images/icon_mehr_start_kochpaten.png", 60, 60, Look::white},
        {"images/icon_mehr_start_herausgeber.png", 60, 60, Look::white},
        {"images/icon_linkpfeil.png", 15, 15, Look::white},
        {"imagestablet/icon_linkpfeil.png", 15, 15, Look::white},
        {"images/icon_platzhalter.png", 280, 140, Look::any},
        {"imagestablet/icon_platzhalter.png", 480, 240, Look::any},
        {"images/mehr_wimselquartett.png", 280, 224, Look::any},
        {"imagestablet/mehr_wimselquartett.png", 480, 384, Look::any},
        {"images/mehr_zierpokal2017.png", 280, 140, Look::any},
        {"imagestablet/mehr_zierpokal2017.png", 480, 240, Look::any},
        // campaign pages: the infographics at their page sizes, the layer's and the video's icons
        {"images/mehr_infoillu_a.png", 320, 180, Look::any},
        {"images/mehr_infoillu_b.png", 320, 180, Look::any},
        {"images/mehr_infoillu_c.png", 320, 180, Look::any},
        {"images/mehr_infoillu_d.png", 320, 180, Look::any},
        {"images/mehr_infoillu_e.png", 320, 212, Look::any},
        {"imagestablet/mehr_infoillu_a.png", 624, 351, Look::any},
        {"imagestablet/mehr_infoillu_b.png", 624, 351, Look::any},
        {"imagestablet/mehr_infoillu_c.png", 624, 351, Look::any},
        {"imagestablet/mehr_infoillu_d.png", 624, 351, Look::any},
        {"imagestablet/mehr_infoillu_e.png", 624, 413.4f, Look::any},
        {"images/icon_bild_overlay_plus.png", 20, 20, Look::any},
        {"images/icon_bild_overlay_iks.png", 20, 20, Look::any},
        {"images/icon_video_start_kreis.png", 60, 60, Look::white},
        {"images/icon_video_start_dreieck.png", 60, 60, Look::white},
        // planner list
        {"images/icon_titel_planer2.png", 80, 80, Look::white},
        {"imagestablet/icon_titel_planer2.png", 120, 120, Look::white},
        {"images/icon_list_planer.png", 24, 24, Look::any},
        {"images/planer_strich1.png", 100, 20, Look::white},
        {"images/icon_titel_addzutat.png", 40, 40, Look::white},
        {"imagestablet/icon_titel_addzutat.png", 60, 60, Look::white},
        {"images/icon_einkauf_erledigt.png", 160, 160, Look::white},
        {"images/icon_bu_einkaufsliste.png", 40, 40, Look::white},
        // shopping list and its sort order
        {"images/icon_titel_einkauf.png", 80, 80, Look::white},
        {"imagestablet/icon_titel_einkauf.png", 120, 120, Look::white},
        {"images/icon_bu_planer_sortieren.png", 40, 40, Look::white},
        {"images/icon_bu_einkauf.png", 40, 40, Look::white},
        {"images/icon_titel_sortieren.png", 80, 80, Look::white},
        {"imagestablet/icon_titel_sortieren.png", 120, 120, Look::white},
    };
    return images;
}

// Reads the raw bytes instead of asking the loader, because IMG_Load goes by content: a PNG
// renamed to .jpg would load without complaint.
bool startsLikeJpeg(const std::string& file)
{
    std::ifstream in(std::string(OLV_TEST_RESOURCE_DIR) + "/" + file, std::ios::binary);
    // Unsigned, because 0xFF held in a signed char would be -1 and never equal the value below.
    std::array<unsigned char, 3> magic{};
    in.read(reinterpret_cast<char*>(magic.data()), magic.size());
    // The stream is false after a failed open or a read of fewer than three bytes, so a missing or
    // tiny file counts as no JPEG.
    return in && magic == std::array<unsigned char, 3>{0xFF, 0xD8, 0xFF};
}

// Counts visible pixels (alpha above a quarter) that are not white, and visible pixels.
struct Whiteness {
    int visible = 0;
    // A subset of visible, so it can never be the larger of the two.
    int coloured = 0;
};

// An image that failed to load has width and height 0 and gives two zeros, which looks like a file
// without coloured pixels. Callers therefore assert loaded() first.
Whiteness whiteness(const ImageFile& image)
{
    Whiteness w;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Rgba p = image.at(x, y);
            // Pixels with alpha 0 to 63 are left out, so the faint rim of a smoothed edge may hold
            // any colour.
            if (p.a < 64) {
                continue;
            }
            ++w.visible;
            // The smallest channel decides, since white needs all three high: (255, 255, 230)
            // counts as coloured, while (240, 240, 240) still passes as white.
            if (std::min({p.r, p.g, p.b}) < 240) {
                ++w.coloured;
            }
        }
    }
    return w;
}

// Stops at the first pixel that lets anything through. An image that is not loaded has no pixels
// and gives true, so the caller checks loading first.
bool fullyOpaque(const ImageFile& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.at(x, y).a != 255) {
                return false;
            }
        }
    }
    return true;
}

TEST(ImageFiles, ShownImagesHaveTheirAspectRatioAndResolution)
{
    for (const ShownImage& shown : shownImages()) {
        // Adds the file name to failures inside this turn of the loop; the checks themselves print
        // only numbers.
        SCOPED_TRACE(shown.file);
        const ImageFile image(shown.file);
        // Ends the whole test at the first file that cannot be read, so later rows are not checked
        // until that one is there. The size checks below go on after a failure.
        ASSERT_TRUE(image.loaded()) << "missing or unreadable";
        // Same aspect as the shown size, give or take one pixel of rounding.
        const double expectedHeight = image.width() * shown.height / shown.width;
        // A file 280 wide for a shown size of 140 by 70 should be 280 * 70 / 140 = 140 high, and
        // 139 or 141 would pass as well.
        EXPECT_NEAR(image.height(), expectedHeight, 1.0);
        EXPECT_GE(image.width(), 2 * shown.width);
        // Asked for separately, because the tolerance above could let a file fall short: for 413.4
        // units the limit is 826.8, so 827 rows pass and 826 do not, although both fit the aspect
        // ratio at a width of 1248.
        EXPECT_GE(image.height(), 2 * shown.height);
    }
}

// The image layer's sharp files: 540 pixels per unit of the lowest screen scale of each suffix.
TEST(ImageFiles, EachInfographicHasItsFiveSharpFiles)
{
    // Divided by 540, the widths give scales of 1.5, 2, 3, about 3.38 and 5. The pixel width
    // belongs to the suffix and is the same for all five pictures.
    const std::pair<const char*, int> widths[] = {{"@20", 810}, {"@40", 1080}, {"@50", 1620}, {"@60", 1824},
                                                  {"@75", 2700}};
    for (const char* x : {"a", "b", "c", "d", "e"}) {
        // Picture e is taller than the others: 0.6625 against 0.5625. These are the ratios of the
        // phone sizes in the table too, 320 by 212 and 320 by 180.
        const double ratio = *x == 'e' ? 1060.0 / 1600.0 : 900.0 / 1600.0;
        for (const auto& [suffix, width] : widths) {
            const std::string file = std::string("images/mehr_infoillu_") + x + suffix + ".png";
            SCOPED_TRACE(file);
            const ImageFile image(file);
            ASSERT_TRUE(image.loaded());
            EXPECT_EQ(image.width(), width);
            // The width must be exact, but the height may need rounding: 810 * 0.5625 is 455.625,
            // so both 455 and 456 are accepted.
            EXPECT_NEAR(image.height(), width * ratio, 1.0);
        }
    }
}

TEST(ImageFiles, WhiteIconsHoldNoOtherColour)
{
    for (const ShownImage& shown : shownImages()) {
        // Files that are meant to have colours are passed over before they are loaded.
        if (shown.look != Look::white) {
            continue;
        }
        SCOPED_TRACE(shown.file);
        const ImageFile image(shown.file);
        ASSERT_TRUE(image.loaded());
        const Whiteness w = whiteness(image);
        // More than a fiftieth of the area must be visible, for 80 by 80 pixels more than 128.
        // Without this a fully transparent file would pass the colour check, having no pixel to
        // count.
        EXPECT_GT(w.visible, image.width() * image.height() / 50) << "nearly empty";
        EXPECT_EQ(w.coloured, 0);
    }
}

// The rules list draws the year and the rule page the date onto rule 7's calendar sheet:
// the sheet is blank white where they go.
TEST(ImageFiles, TheCalendarSheetIsBlankWhereTheDateGoes)
{
    // The small list icon and both sizes of the page icon have the sheet in the same relative
    // place, so one set of fractions serves all three.
    for (const char* file : {"images/icon_regeln_liste_7.png", "images/icon_regeln_detail_7.png",
                             "imagestablet/icon_regeln_detail_7.png"}) {
        SCOPED_TRACE(file);
        const ImageFile image(file);
        ASSERT_TRUE(image.loaded());
        // The window covers 40 to 85 percent of the height and 40 to 90 percent of the width. In a
        // 120 pixel square these are rows 48 to 101 and columns 48 to 107. Multiplying before
        // dividing keeps the integer arithmetic from falling to 0.
        for (int y = image.height() * 2 / 5; y < image.height() * 17 / 20; ++y) {
            for (int x = image.width() * 2 / 5; x < image.width() * 9 / 10; ++x) {
                const Rgba p = image.at(x, y);
                // Stricter than the test for white icons, with full alpha and channels from 250
                // up, because text is drawn on this area. The assertion stops at the first bad
                // pixel, which keeps a wrong file from printing thousands of lines.
                ASSERT_TRUE(p.a == 255 && std::min({p.r, p.g, p.b}) >= 250) << x << "," << y;
            }
        }
    }
}

// The entry pages mark recommendations with a tick and cautions in another colour.
TEST(ImageFiles, TheLexiconsTwoLineIconsDifferInColour)
{
    const ImageFile ok("images/icon_lexdetail_ok.png");
    const ImageFile caution("images/icon_lexdetail_achtung.png");
    // Both must be there, since a missing image reads as transparent black.
    ASSERT_TRUE(ok.loaded() && caution.loaded());
    // Takes a single sample a fifth of the way in and halfway down, at (8, 20) in a 40 pixel
    // square. The drawing must cover that point: an empty pixel has equal channels and fails the
    // strict comparisons below.
    const Rgba a = ok.at(ok.width() / 5, ok.height() / 2);
    const Rgba b = caution.at(caution.width() / 5, caution.height() / 2);
    EXPECT_GT(a.g, a.r); // green
    EXPECT_GT(b.r, b.g); // orange
}

TEST(ImageFiles, PhotographsAreOpaqueJpegFiles)
{
    for (const ShownImage& shown : shownImages()) {
        if (shown.look != Look::photo) {
            continue;
        }
        SCOPED_TRACE(shown.file);
        // Checked before decoding, so a file of the wrong type is reported even if it then fails
        // to load.
        EXPECT_TRUE(startsLikeJpeg(shown.file));
        const ImageFile image(shown.file);
        ASSERT_TRUE(image.loaded());
        // A JPEG has no alpha channel, so the conversion to RGBA fills in 255 throughout; a lower
        // value means the pixels came from another kind of file.
        EXPECT_TRUE(fullyOpaque(image));
    }
}

// Edge shadows are stretched along their edge: dark on one side, fading across the image,
// and the same all along the edge, so that stretching changes nothing.
enum class DarkSide { top, bottom, left, right };

// Pairs a shadow with the side where it is strongest. That side cannot be read from the file name:
// schatten_links.png lies left of the menu panel and is dark on its right, while
// shadow_left_10.png is dark on its left.
struct EdgeShadow {
    const char* file;
    DarkSide dark;
};

// The pixel at step i (0 = the dark side) across the shadow, at position j along its edge.
Rgba pixelAcross(const ImageFile& image, DarkSide dark, int i, int j)
{
    // Turns the four directions into one, so that the test can count steps away from the dark
    // side. In an image 20 pixels high that is dark at the bottom, step 0 is row 19 and step 19 is
    // row 0.
    switch (dark) {
    case DarkSide::top: return image.at(j, i);
    case DarkSide::bottom: return image.at(j, image.height() - 1 - i);
    case DarkSide::left: return image.at(i, j);
    case DarkSide::right: return image.at(image.width() - 1 - i, j);
    }
    // Reached only by a value outside the four names; it gives the function a result on that path
    // too.
    return {};
}

// The fade is in the alpha alone, as the shadow is black. Returning int makes a failed check print
// a number, where an 8-bit value would be shown as a character.
int alphaAcross(const ImageFile& image, DarkSide dark, int i, int j)
{
    return pixelAcross(image, dark, i, j).a;
}

TEST(ImageFiles, EdgeShadowsFadeAwayFromTheirDarkSide)
{
    const std::vector<EdgeShadow> shadows = {
        {"images/shadow_top_10.png", DarkSide::top},
        {"images/schatten_links.png", DarkSide::right},
        {"images/schatten_unten.png", DarkSide::top},
        {"images/schatten_oben.png", DarkSide::bottom},
        {"images/shadow_bottom_10.png", DarkSide::bottom},
        {"images/shadow_left_10.png", DarkSide::left},
    };
    for (const EdgeShadow& shadow : shadows) {
        SCOPED_TRACE(shadow.file);
        const ImageFile image(shadow.file);
        ASSERT_TRUE(image.loaded());
        // Vertical describes the direction of the fade, not of the edge: a shadow dark at the top
        // or bottom changes from row to row and is stretched sideways.
        const bool vertical = shadow.dark == DarkSide::top || shadow.dark == DarkSide::bottom;
        const int across = vertical ? image.height() : image.width();
        const int along = vertical ? image.width() : image.height();
        // Also makes sure that the first and last steps read below are different pixels inside the
        // image.
        ASSERT_GE(across, 12); // enough pixels for a soft fade at scale 2
        EXPECT_GT(alphaAcross(image, shadow.dark, 0, 0), 100);
        // The far end must be almost gone, under 8 of 255, or the shadow would stop with a visible
        // line.
        EXPECT_LT(alphaAcross(image, shadow.dark, across - 1, 0), 8);
        for (int i = 0; i < across; ++i) {
            // Position 0 is the yardstick for the whole step, both against the step before and
            // along the edge.
            const int first = alphaAcross(image, shadow.dark, i, 0);
            if (i > 0) {
                // Equal neighbours are allowed, so the fade may pause but never grow darker again.
                // Step 0 has no step before it; reading one would fall outside the image and give
                // 0.
                EXPECT_LE(first, alphaAcross(image, shadow.dark, i - 1, 0)) << "step " << i;
            }
            for (int j = 1; j < along; ++j) {
                // Compares with position 0 and not with the neighbour: differences of 1 from pixel
                // to pixel could otherwise add up to a visible slope along the edge.
                EXPECT_NEAR(alphaAcross(image, shadow.dark, i, j), first, 1) << i << ", " << j;
            }
        }
        // The colour is judged at the dark end, where the shadow is most visible; in the faint
        // steps it would hardly matter.
        const Rgba darkest = pixelAcross(image, shadow.dark, 0, 0);
        EXPECT_LT(std::max({darkest.r, darkest.g, darkest.b}), 16) << "not black";
    }
}

// Three separate files form one shadow around the panel's lower left corner, so their alpha must
// agree where they touch. A change to one of them may need the others to be built again.
TEST(ImageFiles, MenuPanelCornerShadowMeetsItsNeighbours)
{
    const ImageFile corner("images/schatten_linksunten.png");
    const ImageFile left("images/schatten_links.png");
    const ImageFile below("images/schatten_unten.png");
    ASSERT_TRUE(corner.loaded() && left.loaded() && below.loaded());
    // The corner is shown as a square, 6 by 6 units, so its width serves for both directions.
    const int size = corner.width();
    // The corner's top row continues the left shadow's outer part (left of the panel) ...
    for (int x = 0; x < size; ++x) {
        // A difference of 12 in 255 is under 5 percent, which leaves room for the corner's curve
        // to be computed in its own way. One row of the left shadow is enough, since it is the
        // same all along its edge.
        EXPECT_NEAR(corner.at(x, 0).a, left.at(x, 0).a, 12) << "x " << x;
    }
    // ... and its right column the bottom shadow, whose first unit lies under the panel.
    const int underPanel = below.height() - size;
    // The lower ends of both images are lined up. With a corner of 12 rows and a bottom shadow of
    // 14, underPanel is 2, so corner row 0 meets shadow row 2 and row 11 meets row 13.
    for (int y = 0; y < size; ++y) {
        EXPECT_NEAR(corner.at(size - 1, y).a, below.at(0, y + underPanel).a, 12) << "y " << y;
    }
}

// Describes a strip of animation frames. The frame size in pixels is not stored but taken from the
// height of the file.
struct SpriteSheetFile {
    const char* file;
    int frames;
    float shownSize; // frames are shown square at this size
};

TEST(ImageFiles, UpdateIconSheetsHoldSixteenSquareFramesInOneRow)
{
    const std::vector<SpriteSheetFile> sheets = {
        {"imagesprites/updateicon_sprite_200_16.png", 16, 40},
        {"imagesprites/updateicon_sprite_108_16.png", 16, 54},
    };
    for (const SpriteSheetFile& sheet : sheets) {
        SCOPED_TRACE(sheet.file);
        const ImageFile image(sheet.file);
        ASSERT_TRUE(image.loaded());
        // The frames stand in one row, so the height of the sheet is the side of a frame.
        const int frame = image.height();
        // This holds only for square frames without gaps: a sheet 108 pixels high must be 16 * 108
        // = 1728 wide.
        EXPECT_EQ(image.width(), sheet.frames * frame);
        // At 54 units a frame needs 108 pixels, at 40 units 80.
        EXPECT_GE(frame, 2 * sheet.shownSize);
        // One scan covers all frames; the icon must be white in each of them.
        EXPECT_EQ(whiteness(image).coloured, 0);
        // Nothing reaches across a frame border, and consecutive frames differ.
        for (int f = 0; f < sheet.frames; ++f) {
            for (int y = 0; y < frame; ++y) {
                // Looks at the first column of each frame. A drawing that ran over from the frame
                // on its left would leave visible pixels there. The message counts frames from 1.
                EXPECT_EQ(image.at(f * frame, y).a, 0) << "frame " << f + 1 << " y " << y;
            }
        }
        int differing = 0;
        for (int y = 0; y < frame; ++y) {
            for (int x = 0; x < frame; ++x) {
                // Compares the first frame with the second at the same place. The 8-bit values
                // become int before the subtraction, so a negative difference is possible and abs
                // is needed; the comparison then adds 0 or 1.
                differing += std::abs(image.at(x, y).a - image.at(x + frame, y).a) > 64;
            }
        }
        // More pixels must change than a frame has rows: over 108 of 11664 in a 108 pixel frame. A
        // few pixels of noise between two equal pictures would not be enough.
        EXPECT_GT(differing, frame);
    }
}

} // namespace
} // namespace olv::test
