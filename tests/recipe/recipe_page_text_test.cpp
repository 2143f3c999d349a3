/*
 * Checks the texts the recipe page builds for its category, portions and steps, and the reading of
 * ids from lexicon links, each as a plain call compared with a literal result.
 */
#include "recipe/recipe_page_text.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

TEST(RecipePageText, CategoryLine)
{
    struct Case {
        const char* category;
        const char* category2;
        bool fresh;
        const char* line;
    };
    // category2 is SQL upper case, which leaves umlauts and "ß" alone.
    const Case cases[] = {
        {"Frühstück", "FRüHSTüCK", false, "FRÜHSTÜCK"},
        {"Getränk", "GETRäNK", false, "GETRÄNK"},
        {"Süßspeise", "SüßSPEISE", true, "SÜSSSPEISE  (neu)"},
        {"Vorspeise", "VORSPEISE", false, "VORSPEISE"},
        {"Suppe", "SUPPE", true, "SUPPE  (neu)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(categoryLineText(c.category, c.category2, c.fresh), c.line);
    }
}

TEST(RecipePageText, PortionsAndSteps)
{
    EXPECT_EQ(portionsLineText(0), "für 0 Portion");
    EXPECT_EQ(portionsLineText(1), "für 1 Portion");
    EXPECT_EQ(portionsLineText(2), "für 2 Portionen");
    // The indent grows with the digits of the number: five blanks for steps 1 and 9, seven for
    // step 10.
    EXPECT_EQ(stepLineText(1, "Schälen."), "     Schälen.");
    EXPECT_EQ(stepLineText(9, "Rühren."), "     Rühren.");
    EXPECT_EQ(stepLineText(10, "Servieren."), "       Servieren.");
}

TEST(RecipePageText, LexiconLinks)
{
    EXPECT_EQ(lexiconLinkID("12"), 12);
    EXPECT_EQ(lexiconLinkID("50"), 50);
    EXPECT_EQ(lexiconLinkID("52"), 52);
    // The whole text has to be a number, so "12a" gives nothing rather than 12. 51 is refused
    // although its neighbours 50 and 52 pass.
    for (const char* none : {"", "0", "51", "abc", "12a", "-"}) {
        EXPECT_EQ(lexiconLinkID(none), std::nullopt) << none;
    }
}

} // namespace
} // namespace olv
