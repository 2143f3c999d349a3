// The lexicon list, the entry pages and the lexicon page of a recipe ingredient, on the
// started app.

#include "knowledge/knowledge_app.h"

#include "knowledge/L1_lexikonstart.h"
#include "knowledge/lexicon_data.h"

#include <gtest/gtest.h>

#include <set>

namespace olv {
namespace {

using testing::Finger;
using testing::KnowledgeApp;
using testing::centreOf;

// Starts each test on the lexicon list, reached through the menu. The assertion in SetUp is fatal,
// so a test body doesn't run when the list fails to open.
struct LexiconList : ::testing::Test {
    KnowledgeApp f;

    void SetUp() override
    {
        f.startPastTitle();
        f.openFromMenu("Lexikon");
        ASSERT_EQ(f.onScreen(), "L1_lexikonstart");
    }

    // Looks the scene up on each call instead of keeping a reference, because a test may unload
    // the scene and open it again. The list scene must be loaded when this is called.
    TableView& table() { return static_cast<L1_lexikonstart*>(f.scene("L1_lexikonstart"))->table(); }

    // The table row of a label: one more than its index in the data, because row 0 is the header.
    // An unknown label gives 0, the header row itself.
    std::size_t rowOf(const std::string& label)
    {
        const auto& rows = lexicondata().lexiconListButton;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].listLabel == label) {
                return i + 1;
            }
        }
        return 0;
    }

    // Scrolls the list so that the row of `label` stands 150 below the list's top.
    void scrollTo(const std::string& label)
    {
        const float rowStart = f.app().design().tableLayout.RowStart;
        // The further down a row lies, the smaller the offset. A row whose top is at 1000 needs
        // RowStart + 150 - 1000, that is 850 less than RowStart.
        table().setContentOffset(rowStart + 150.0f - table().rowTop(rowOf(label)));
        f.host.advance(50);
    }

    void tapRow(const std::string& label)
    {
        // The row is scrolled into view first because the tap looks for the label on the screen. A
        // failed tap leaves only this helper, not the test that called it.
        scrollTo(label);
        ASSERT_TRUE(f.host.tapText(label)) << label;
        f.host.advance(600);
    }

    bool anyHighlightShown()
    {
        // Starts at 1 to pass over the header. A row without a view at the moment gives null and
        // is skipped; in the others the highlight is the third child.
        for (std::size_t i = 1; i < table().rowCount(); ++i) {
            if (GroupPtr row = table().rowView(i); row && row->children()[2]->isVisible) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(LexiconList, AHeaderRowAndOneRowPerFoodName)
{
    EXPECT_EQ(f.navTitle(), "Lexikon");
    // 107 food names and the header row.
    EXPECT_EQ(table().rowCount(), 108u);
    EXPECT_TRUE(f.host.findText("Praktische Tipps zu Lagerung und Haltbarkeit"));
    EXPECT_TRUE(f.host.findText("Die Empfehlungen zur Haltbarkeit sind Richtwerte. Soweit nicht anders beschrieben, "
                                "immer erst Aussehen, Geruch und Geschmack prüfen."));
    EXPECT_TRUE(f.host.findText("Äpfel"));
    // The distance between the tops of two neighbouring food rows is the height of one row.
    const float rowHeight = table().rowTop(3) - table().rowTop(2);
    EXPECT_FLOAT_EQ(rowHeight, 36.0f);
    EXPECT_EQ(f.allImagesOf("L1_lexikonstart", "images/icon_titel_lexikon.png").size(), 1u);
}

TEST_F(LexiconList, SeveralNamesOpenOneEntry)
{
    const struct {
        const char* label;
        int id;
        const char* title;
    } rows[] = {{"Ananas", 7, "Exotische Früchte"},
                {"Exotische Früchte", 7, "Exotische Früchte"},
                {"Öl", 40, "Essig & Öl"},
                {"Essig", 40, "Essig & Öl"},
                {"Gewürze", 41, "Gewürze"}};
    // Each round ends on the list again, which the next label needs for its tap. The highlight is
    // checked after the return, when the tapped row must look like the others.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        tapRow(r.label);
        EXPECT_EQ(f.onScreen(), "L2_lexikondetail");
        EXPECT_EQ(f.state().lexListLastID, r.id);
        EXPECT_EQ(f.navTitle(), r.title);
        f.back();
        ASSERT_EQ(f.onScreen(), "L1_lexikonstart");
        EXPECT_FALSE(f.app().scenes().isSceneLoaded("L2_lexikondetail")); // unloaded once the list is back
        EXPECT_FALSE(anyHighlightShown());
    }
}

TEST_F(LexiconList, TheHeaderRowIsInert)
{
    ASSERT_TRUE(f.host.tapText("Praktische Tipps zu Lagerung und Haltbarkeit"));
    f.host.advance(600);
    EXPECT_EQ(f.onScreen(), "L1_lexikonstart");
    EXPECT_FALSE(anyHighlightShown());
}

TEST_F(LexiconList, APressThenAScrollLeavesNoHighlightAndOpensNothing)
{
    const Point start = centreOf(*f.host.findText("Bananen")->text);
    Finger finger(f.host, 31);
    finger.down(start);
    // Time for the highlight to appear. The check after it matters: without a highlight shown
    // first, its absence at the end would prove nothing.
    f.host.advance(80);
    ASSERT_TRUE(anyHighlightShown());
    // The offsets grow from -8 to -64 in small steps with time in between, as in a real drag, and
    // the finger is lifted 64 above where it went down.
    for (int i = 1; i <= 8; ++i) {
        finger.moveBy(0, -8.0f * static_cast<float>(i));
        f.host.advance(16);
    }
    finger.up({start.x, start.y - 64});
    // A long wait, so that a highlight or a scene switch that comes late would still be noticed.
    f.host.advance(1500);
    EXPECT_FALSE(anyHighlightShown());
    EXPECT_EQ(f.onScreen(), "L1_lexikonstart");
}

// The list comes back where the last row was tapped, not where it was scrolled to since.
TEST_F(LexiconList, RemembersThePositionOfTheLastTap)
{
    tapRow("Pilze");
    // The tap stored the list's position under "L1". It must differ from 0, or the comparison
    // after reopening could pass without anything having been remembered.
    const float tapped = static_cast<float>(f.state().scrollMemoDist["L1"]);
    EXPECT_NE(tapped, 0.0f);
    f.back();
    EXPECT_EQ(f.state().scrollMemoDist["L1"], tapped);
    // Moves the list without a tap, which must not change the stored position.
    scrollTo("Zucker");
    f.openFromMenu("Goldene Regeln");
    // Without unloading, the old table might simply still stand somewhere. Built anew, the list
    // has to take its position from the stored value.
    f.app().scenes().unloadScene("L1_lexikonstart");
    f.openFromMenu("Lexikon");
    EXPECT_FLOAT_EQ(table().contentOffset(), tapped);
    EXPECT_TRUE(f.host.findText("Pilze"));
}

TEST_F(LexiconList, TheFirstEntryOfARunShowsTheTop)
{
    // SetUp has just opened the list for the first time and no row has been tapped, so there is no
    // position to return to.
    EXPECT_FLOAT_EQ(table().contentOffset(), table().topOffset());
}

struct EntryPage : ::testing::Test {
    KnowledgeApp f;

    void SetUp() override { f.startPastTitle(); }

    // Goes by way of the list, as a reader would, and writes the id before the switch, because the
    // page takes its entry from the state.
    void openEntry(int id)
    {
        f.go("L1_lexikonstart");
        f.state().lexListLastID = id;
        f.go("L2_lexikondetail");
    }
    // The start point, then the distance across and down. A swipe to the left leads to the next
    // entry, one to the right to the previous one.
    void swipeForward() { f.swipe({250, 300}, -150, 0); }
    void swipeBack() { f.swipe({70, 300}, 150, 0); }
};

// Entry 34 has the last title and entry 1 the first. Two scenes take turns: a swipe shows the
// neighbour in the other scene, so the scene name changes along with the id.
TEST_F(EntryPage, SwipesWrapBetweenTheLastAndTheFirstEntry)
{
    openEntry(34);
    EXPECT_EQ(f.navTitle(), "Zwiebeln & Knoblauch");
    swipeForward();
    EXPECT_EQ(f.onScreen(), "L2_lexikondetail2");
    EXPECT_EQ(f.state().lexListLastID, 1);
    EXPECT_EQ(f.navTitle(), "Äpfel");
    swipeBack();
    EXPECT_EQ(f.onScreen(), "L2_lexikondetail");
    EXPECT_EQ(f.state().lexListLastID, 34);
    EXPECT_EQ(f.navTitle(), "Zwiebeln & Knoblauch");
}

TEST_F(EntryPage, SwipingThereAndBackStepsTheHistoryWithoutRepeats)
{
    f.openFromMenu("Lexikon");
    f.state().lexListLastID = 1;
    f.go("L2_lexikondetail");
    swipeForward(); // 2
    swipeForward(); // 3
    ASSERT_EQ(f.state().lexListLastID, 3);
    const auto& path = f.state().navPath2;
    ASSERT_GE(path.size(), 2u);
    // Entry 3 is on the screen and not yet in the history, which ends with the pages left behind:
    // 1, then 2.
    EXPECT_EQ(path[path.size() - 2], (NavPathEntry{"L2_lexikondetail", 1}));
    EXPECT_EQ(path.back(), (NavPathEntry{"L2_lexikondetail2", 2}));
    swipeBack();
    EXPECT_EQ(f.state().lexListLastID, 2);
    EXPECT_EQ(f.onScreen(), "L2_lexikondetail2");
    // The swipe back to 2 took its entry off the history instead of adding 3, so 1 is last again.
    // Two steps back then lead to entry 1 and to the list.
    EXPECT_EQ(f.state().navPath2.back(), (NavPathEntry{"L2_lexikondetail", 1}));
    f.back();
    EXPECT_EQ(f.navTitle(), "Äpfel");
    EXPECT_EQ(f.state().lexListLastID, 1);
    f.back();
    EXPECT_EQ(f.onScreen(), "L1_lexikonstart");
}

TEST_F(EntryPage, TheSecondHeaderLineNamesTheFoodsWithoutAFullStop)
{
    openEntry(11);
    EXPECT_TRUE(f.host.findText("Geflügel"));
    EXPECT_TRUE(f.host.findText("Dazu gehören auch Ente, Gans, Huhn, Pute"));
    f.go("L1_lexikonstart");
    openEntry(1);
    for (const TextPtr& t : f.textsOf("L2_lexikondetail")) {
        // rfind with position 0 finds the words only at the very start of the text, so this says
        // that no text begins with them.
        EXPECT_NE(t->text().rfind("Dazu gehören auch", 0), 0u) << t->text();
    }
}

TEST_F(EntryPage, AnIdOutsideTheEntriesShowsTheExoticFruits)
{
    for (const int id : {0, -1, 51, 60}) {
        SCOPED_TRACE(id);
        // A new app for each id, so that neither a repaired id nor the history of one round
        // reaches the next.
        KnowledgeApp g;
        g.startPastTitle();
        g.go("L1_lexikonstart");
        g.state().lexListLastID = id;
        g.go("L2_lexikondetail");
        // The replacement is written into the state, not just shown. The history entry made on
        // leaving the page therefore holds 7 and not the unusable id.
        EXPECT_EQ(g.state().lexListLastID, 7);
        EXPECT_EQ(g.navTitle(), "Exotische Früchte");
        g.go("M1_mehrstart");
        EXPECT_EQ(g.state().navPath2.back(), (NavPathEntry{"L2_lexikondetail", 7}));
    }
}

TEST_F(EntryPage, HeadingsLinesAndIconsInTheirOrder)
{
    openEntry(1);
    const auto texts = f.textsOf("L2_lexikondetail");
    std::vector<std::string> shown;
    for (const TextPtr& t : texts) {
        shown.push_back(t->text());
    }
    // The title, three headings, seven storage lines, two shelf life lines and the tip: 1 + 3 + 7
    // + 2 + 1 = 14. This must hold before the fixed indexes below are read.
    ASSERT_EQ(shown.size(), 14u);
    EXPECT_EQ(shown[13], lexiconLines(lexicondata().lexiconDetailInfo, 1, LexiconSection::tip)[0]->infoText);
    EXPECT_EQ(shown[0], "Äpfel");
    EXPECT_EQ(shown[1], "GUT LAGERN");
    // On the phone the line is indented by leading spaces, which leave room for the icon beside
    // it.
    EXPECT_EQ(shown[2], "     Kühl: etwa 2 bis 6 °C");
    EXPECT_EQ(shown[9], "HALTBARKEIT");
    EXPECT_EQ(shown[12], "TIPP");
    // Five storage lines and both shelf life lines carry the ok icon, the last two storage lines
    // the other one: nine icons for nine lines.
    EXPECT_EQ(f.allImagesOf("L2_lexikondetail", "icon_lexdetail_ok").size(), 7u);
    EXPECT_EQ(f.allImagesOf("L2_lexikondetail", "icon_lexdetail_achtung").size(), 2u);
    const auto icon = f.allImagesOf("L2_lexikondetail", "icon_lexdetail_ok")[0];
    EXPECT_FLOAT_EQ(icon->width(), 15.0f);
    EXPECT_FLOAT_EQ(icon->x, f.app().design().screenPadding.left - 3.0f);
    EXPECT_FLOAT_EQ(icon->y, texts[2]->y + 1.0f);
    // Each text below the one before it.
    for (std::size_t i = 1; i < texts.size(); ++i) {
        EXPECT_GT(texts[i]->y, texts[i - 1]->y) << shown[i];
    }
}

// On the tablet the text object itself is moved 25 to the right and its text has no leading
// spaces. The icon is 20 wide instead of 15 and sits 4 left of the padding instead of 3.
TEST(EntryPageTablet, IconsOfTwentyAndIndentedLines)
{
    KnowledgeApp f("ipad");
    f.startPastTitle();
    f.go("L1_lexikonstart");
    f.state().lexListLastID = 2;
    f.go("L2_lexikondetail");
    const TextPtr line = f.textOf("L2_lexikondetail", "Luftig, am besten hängend");
    ASSERT_TRUE(line);
    const float left = f.app().design().screenPadding.left;
    EXPECT_FLOAT_EQ(line->x, left + 25.0f);
    const auto icon = f.allImagesOf("L2_lexikondetail", "icon_lexdetail_ok")[0];
    EXPECT_FLOAT_EQ(icon->width(), 20.0f);
    EXPECT_FLOAT_EQ(icon->x, left - 4.0f);
}

TEST_F(EntryPage, AllFiftyEntriesBySwiping)
{
    f.openFromMenu("Lexikon");
    ASSERT_TRUE(f.host.tapText("Äpfel"));
    f.host.advance(600);
    // Begins with the title of the first entry, so the fiftieth swipe, which returns to it, adds
    // nothing new. Fifty titles in the end mean that no entry was skipped.
    std::set<std::string> titles{f.navTitle()};
    for (int i = 0; i < 50; ++i) {
        swipeForward();
        titles.insert(f.navTitle());
        // After each swipe only one page of the scene may remain, or pages would pile up while
        // swiping.
        EXPECT_EQ(f.pagesOf(f.onScreen()).size(), 1u);
    }
    EXPECT_EQ(titles.size(), 50u);
    EXPECT_EQ(f.navTitle(), "Äpfel");
    // One press of the back key is enough to reach the list, even after fifty swipes.
    f.host.key("back");
    f.host.advance(600);
    EXPECT_EQ(f.onScreen(), "L1_lexikonstart");
    EXPECT_TRUE(f.host.findText("Äpfel"));
}

TEST_F(EntryPage, AShortOrSlantedSwipeChangesNoEntry)
{
    openEntry(5);
    // The first swipe is level but covers only 80. The second is as long as one that changes the
    // entry, but drifts downwards by the limit read from the state, so the test follows that limit
    // if it changes.
    f.swipe({200, 300}, -80, 0);
    f.swipe({200, 300}, -150, static_cast<float>(f.state().swipeSensorY));
    EXPECT_EQ(f.onScreen(), "L2_lexikondetail");
    EXPECT_EQ(f.state().lexListLastID, 5);
}

// The lexicon page of an ingredient, opened as a recipe page opens it: the recipe page
// writes the id and the name, leaves its own history entry and switches.
struct IngredientPage : ::testing::Test {
    KnowledgeApp f;

    void SetUp() override { f.startPastTitle(); }

    // Does by hand what a recipe page does before the switch. The entry pushed here is the one the
    // back step reads, so it must be in the history before the scene changes.
    void openFrom(const std::string& recipePage, int recipeID, int lexID, std::string title)
    {
        f.state().recipeLexID = lexID;
        f.state().recipeLexTitle = std::move(title);
        f.state().navPath2.push_back({recipePage, recipeID});
        f.state().NavPathForward = false; // the scene on screen stands in for the recipe page being left
        f.go("R4_lexikondetail");
    }

    bool showsText(const std::string& text) { return f.textOf("R4_lexikondetail", text) != nullptr; }
};

TEST_F(IngredientPage, TheTitleNamesTheIngredientAndTheHeaderTheEntry)
{
    // An empty name and the bare word "Zutat" both lead to the general title. The header comes
    // from the ingredient page's own entries, which is why 38 shows "Backzutaten" and not the
    // lexicon's "Mehl & Zucker".
    const struct {
        int id;
        const char* ingredient;
        const char* navTitle;
        const char* header;
    } cases[] = {
        {7, "Kiwis", "Lexikon: Kiwis", "Exotische Früchte"},
        {41, "Gewürze", "Lexikon: Gewürze", "Gewürze"},
        {7, "", "Lexikon: eine Zutat des Rezepts", "Exotische Früchte"},
        {23, "Zutat", "Lexikon: eine Zutat des Rezepts", "Kartoffeln"},
        {38, "Mehl", "Lexikon: Mehl", "Backzutaten"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.navTitle);
        KnowledgeApp g;
        g.startPastTitle();
        g.state().recipeLexID = c.id;
        g.state().recipeLexTitle = c.ingredient;
        g.go("R4_lexikondetail");
        EXPECT_EQ(g.navTitle(), c.navTitle);
        EXPECT_TRUE(g.textOf("R4_lexikondetail", c.header));
        g.go("M1_mehrstart");
        // This page enters the history with 0, not with its entry id as the lexicon's pages do.
        EXPECT_EQ(g.state().navPath2.back(), (NavPathEntry{"R4_lexikondetail", 0}));
    }
}

TEST_F(IngredientPage, AnIdOutsideTheEntriesShowsTheExoticFruits)
{
    for (const int id : {0, -1, 51, 60}) {
        SCOPED_TRACE(id);
        KnowledgeApp g;
        g.startPastTitle();
        g.state().recipeLexID = id;
        g.go("R4_lexikondetail");
        // The repair reaches this page's own field, `recipeLexID`, just as it reaches
        // `lexListLastID` for the lexicon's pages.
        EXPECT_EQ(g.state().recipeLexID, 7);
        EXPECT_TRUE(g.textOf("R4_lexikondetail", "Exotische Früchte"));
    }
}

TEST_F(IngredientPage, ItsOwnEntriesAndAFullStop)
{
    openFrom("R3_rezept", 1, 38, "Mehl");
    EXPECT_TRUE(showsText("Backzutaten"));
    // Unlike the lexicon's second header line, this one ends with a full stop. Entries 38 and 44
    // have no food list in the lexicon, and 7 names its foods in another order, so the texts also
    // show which entries were read.
    EXPECT_TRUE(showsText("Dazu gehören auch Mehl, Zucker, Backpulver."));
    f.back();
    openFrom("R3_rezept", 1, 44, "Petersilie");
    EXPECT_TRUE(showsText("Dazu gehören auch Petersilie, Schnittlauch, Basilikum, Dill, Minze, Koriander."));
    f.back();
    openFrom("R3_rezept", 1, 7, "Mangos");
    EXPECT_TRUE(showsText("Dazu gehören auch Mangos, Kiwis, Ananas, Avocados, Feigen."));
    // The scene has been opened three times by now, and only one page of it may exist.
    EXPECT_EQ(f.pagesOf("R4_lexikondetail").size(), 1u);
    f.back();
    openFrom("R3_rezept", 1, 23, "Kartoffeln"); // a single food here: no second line
    for (const TextPtr& t : f.textsOf("R4_lexikondetail")) {
        EXPECT_NE(t->text().rfind("Dazu gehören auch", 0), 0u) << t->text();
    }
    EXPECT_EQ(f.pagesOf("R4_lexikondetail").size(), 1u);
}

// The counterpart to the tablet test of the lexicon's pages: the same line of entry 2 keeps its
// leading spaces and the icon its width of 15, even on a tablet.
TEST_F(IngredientPage, PhoneLinesOnTabletsToo)
{
    KnowledgeApp g("ipad");
    g.startPastTitle();
    g.state().recipeLexID = 2;
    g.go("R4_lexikondetail");
    EXPECT_TRUE(g.textOf("R4_lexikondetail", "     Luftig, am besten hängend"));
    EXPECT_FLOAT_EQ(g.allImagesOf("R4_lexikondetail", "icon_lexdetail_ok")[0]->width(), 15.0f);
}

TEST_F(IngredientPage, ASwipeChangesNothing)
{
    openFrom("R3_rezept", 1, 12, "Hackfleisch");
    // Long, level swipes in both directions, the same ones that turn the page in the lexicon.
    f.swipe({250, 300}, -150, 0);
    f.swipe({70, 300}, 150, 0);
    EXPECT_EQ(f.onScreen(), "R4_lexikondetail");
    EXPECT_EQ(f.state().recipeLexID, 12);
}

// The back key returns to the recipe page that opened the lexicon page, with its recipe.
TEST_F(IngredientPage, TheBackKeyReturnsToTheRecipePageThatOpenedIt)
{
    const struct {
        const char* source;
        // Each recipe page keeps its recipe id in a field of its own; the pointer to member lets
        // one loop check all three.
        std::int64_t NavigationState::*field;
    } sources[] = {{"R3_rezept2", &NavigationState::lastViewedRecipeID},
                   {"R7_merklistenrezept", &NavigationState::favoriteRecipeListLastViewedID},
                   {"P6_planerrezept2", &NavigationState::recipeOnPlannerLastViewedID}};
    for (const auto& s : sources) {
        SCOPED_TRACE(s.source);
        KnowledgeApp g;
        g.startPastTitle();
        g.state().recipeLexID = 7;
        g.state().navPath2.push_back({s.source, 2});
        g.state().NavPathForward = false;
        g.go("R4_lexikondetail");
        // Overwrites the id while the lexicon page is open. If it is 2 again after the back key,
        // the value can only have come from the history entry.
        g.state().*s.field = 3;
        g.host.key("back");
        g.host.advance(600);
        EXPECT_EQ(g.onScreen(), s.source);
        EXPECT_EQ(g.state().*s.field, 2);
    }
}

} // namespace
} // namespace olv
