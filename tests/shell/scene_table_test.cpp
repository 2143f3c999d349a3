/*
 * Checks the fixed scene table and the lookups built on it: options by name, twin names, chapter
 * highlights and parents. Unknown names have to give an empty result. The loops run over the table
 * itself, so a newly registered scene is covered without a change to them.
 */
#include "shell/navigation/hardware_back_key.h"
#include "shell/navigation/navigation.h"
#include "shell/navigation/scene_table.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

TEST(SceneTable, OptionsOfTheSceneKinds)
{
    const auto title = sceneOptionsFor("T_titel");
    ASSERT_TRUE(title);
    EXPECT_FALSE(title->BackButtonisVisible);
    EXPECT_FALSE(title->PutintoNavPath);
    EXPECT_EQ(title->NavTitle, "Krumlo Rezepte");
    // Tests for the absence of an id; a detailID of 0, as the twin below has, would fail here.
    EXPECT_FALSE(title->detailID);

    const auto search = sceneOptionsFor("R1_suche");
    EXPECT_EQ(chapterNumber(search->ChapterNr), 2);
    EXPECT_TRUE(search->BackButtonisVisible);

    const auto twin = sceneOptionsFor("R3_rezept2");
    EXPECT_EQ(twin->SceneName, "R3_rezept2");
    EXPECT_EQ(twin->detailID, 0);
    EXPECT_EQ(twin->SwipeList, SwipeListSource::searchRecipeList);
    EXPECT_EQ(twin->ChapterNr, "");

    EXPECT_FALSE(sceneOptionsFor("P5_sortierung")->PutintoNavPath);
    EXPECT_EQ(sceneOptionsFor("M9_kochpaten")->SwipeList, SwipeListSource::swipeListMehr);
    EXPECT_EQ(findSceneEntry("M9_kochpaten")->updateStep, NavigationUpdateStep::onCreate);
    EXPECT_EQ(sceneOptionsFor("G1_regelnstart")->ChapterNr, "10");
    EXPECT_FALSE(sceneOptionsFor("X1_unbekannt"));
    // Has to be changed along with the table whenever a scene is added or removed.
    EXPECT_EQ(sceneTable().size(), 32u);
}

TEST(SceneTable, EveryDetailSceneIsATwinRegisteredUnderBothNames)
{
    for (const SceneEntry& e : sceneTable()) {
        if (e.hasDetailID) {
            SCOPED_TRACE(std::string(e.name));
            const auto other = findSceneEntry(twinScene(e.name));
            ASSERT_NE(other, nullptr);
            // Applying twinScene twice must lead back to the start, so neither twin is the end of
            // a chain.
            EXPECT_EQ(twinScene(other->name), e.name);
        }
    }
    EXPECT_EQ(twinScene("G2_regelndetail"), "G2_regelndetail2");
    EXPECT_EQ(twinScene("G2_regelndetail2"), "G2_regelndetail");
    // The function works on the name alone, adding or removing a final 2 without consulting the
    // table.
    EXPECT_EQ(twinScene(""), "2");
}

TEST(SceneTable, ChapterNumbersAndTheirOverlayEntries)
{
    struct Case {
        std::string chapterNr;
        std::optional<int> entry;
    };
    // Surrounding blanks are accepted, as in " 6 ", but "4x" is refused as a whole rather than
    // read as 4. Chapters from 11 up share entry 12; empty, zero and negative ones highlight
    // nothing.
    const Case cases[] = {
        {"1", 2},  {"2", 2},   {"3", 3},   {"4", 4},   {"5", 2},   {"6", 7},   {"7", 8},  {"8", 2},
        {"9", 10}, {"10", 11}, {"11", 12}, {"12", 12}, {"40", 12}, {"", {}},   {"0", {}}, {"abc", {}},
        {"4x", {}}, {"-3", {}}, {" 6 ", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chapterNr);
        const auto h = chapterHighlight(chapterNumber(c.chapterNr));
        // Ends the test on a mismatch, so c.entry is sure to hold a value when it is read below.
        ASSERT_EQ(h.has_value(), c.entry.has_value());
        if (h) {
            EXPECT_EQ(h->entry, *c.entry);
        }
    }
}

TEST(SceneTable, EveryRegisteredSceneButTheRootsHasAParent)
{
    for (const SceneEntry& e : sceneTable()) {
        const bool root = e.name == "T_titel" || e.name == "R1_suche" || e.name == "R6_merkliste" ||
                          e.name.starts_with("R7_merklistenrezept");
        EXPECT_EQ(parentSceneOf(e.name).has_value(), !root) << e.name;
        if (const auto parent = parentSceneOf(e.name)) {
            // The parent has to be registered itself, or the way back would lead to a scene that
            // cannot be looked up.
            EXPECT_NE(findSceneEntry(*parent), nullptr) << *parent;
        }
    }
    EXPECT_EQ(parentSceneOf("R4_lexikondetail"), "R3_rezept");
    EXPECT_EQ(parentSceneOf("P3_mengeeinheit"), "P2_zutaten");
}

} // namespace
} // namespace olv
