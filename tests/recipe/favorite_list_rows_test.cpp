/*
 * Tests how favourite recipes are read from the database and turned into the rows of a list.
 * addRecipe fills a migrated catalog, readFavoriteRecords fetches the favourites by title, and
 * buildFavoriteList groups them by category and adds title, heading, empty-text and filler rows.
 * shapeOf and titlesOf reduce the result to short words, so a whole list can be compared at once.
 * The last test covers the portion factor, which needs no database.
 */
#include "platform/testing/temp_dir.h"
#include "recipe/favorite_list_rows.h"
#include "shell/database/migrations.h"
#include "support/database_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace olv {
namespace {

// The catalog (categories 1 to 10) with the favourites a test adds.
struct FavoriteListRowsTest : ::testing::Test {
    TempDir dir;
    Database db = testing::makeCatalogDatabase(dir.path() / "favourites.sqlite");

    // A failed assertion here keeps the test body from running on a database that was not
    // migrated.
    void SetUp() override { ASSERT_TRUE(runStartUpMigration(db)); }

    // The favourite mark is written as text, which lets a test store "0" or an empty text as well
    // as "1".
    void addRecipe(int uid, const std::string& title, int category, const char* favorite = "1")
    {
        EXPECT_TRUE(db.execute("INSERT INTO olvapp_recipe (uid, title, category, persons, portionen) VALUES (?, ?, ?, 4, 4)",
                   {uid, title, category}));
        EXPECT_TRUE(db.execute("UPDATE olvapp_recipe SET favorite = ? WHERE uid = ?", {std::string(favorite), uid}));
    }

    // The cut length is given when the records are read; the grouping afterwards does not take it.
    FavoriteList list(std::size_t cut = 60) { return buildFavoriteList(readFavoriteRecords(db, cut)); }
};

// Follows the finished list, so the titles come in group order and not in the order in which they
// were read.
std::vector<std::string> titlesOf(const FavoriteList& list)
{
    std::vector<std::string> titles;
    for (const FavoriteRecord& record : list.records) {
        titles.push_back(record.row.title);
    }
    return titles;
}

// The rows as short words: T title, H:<heading>, R<recipeIndex>, E empty text, F filler.
std::vector<std::string> shapeOf(const FavoriteList& list)
{
    std::vector<std::string> shape;
    for (const FavoriteDisplayRow& row : list.rows) {
        switch (row.kind) {
        case FavoriteRowKind::title: shape.push_back("T"); break;
        case FavoriteRowKind::heading: shape.push_back("H:" + row.heading); break;
        // recipeIndex counts from 1 through the whole list and does not start again under a new
        // heading.
        case FavoriteRowKind::recipe: shape.push_back("R" + std::to_string(row.recipeIndex)); break;
        case FavoriteRowKind::emptyText: shape.push_back("E"); break;
        case FavoriteRowKind::filler: shape.push_back("F"); break;
        }
    }
    return shape;
}

TEST_F(FavoriteListRowsTest, OnlyFavouritesAreReadInByteOrderOfTheirTitles)
{
    addRecipe(1, "apfelkuchen", 6);
    addRecipe(2, "Zwiebelsuppe", 7);
    addRecipe(3, "Äpfel im Schlafrock", 6);
    // In UTF-8 this first letter starts with byte 0xC3, which is greater than "z" at 0x7A, so it
    // sorts last.
    addRecipe(4, "Brotsalat", 9, "0");
    // Neither "0" here nor the empty text of the next recipe counts as a favourite.
    addRecipe(5, "Birnen", 6, "");
    addRecipe(6, "Apfelmus", 6);

    const std::vector<FavoriteRecord> records = readFavoriteRecords(db, 60);

    std::vector<std::string> titles;
    for (const FavoriteRecord& record : records) {
        titles.push_back(record.row.title);
    }
    // Capitals before small letters, umlauts after "z".
    EXPECT_EQ(titles, (std::vector<std::string>{"Apfelmus", "Zwiebelsuppe", "apfelkuchen", "Äpfel im Schlafrock"}));
}

TEST_F(FavoriteListRowsTest, ARecordCarriesItsPlannerStateAndPortions)
{
    addRecipe(1, "Brotsuppe", 7);
    EXPECT_TRUE(db.execute("UPDATE olvapp_recipe SET onplanner = 1, persons = NULL, portionen = NULL WHERE uid = 1"));

    const std::vector<FavoriteRecord> records = readFavoriteRecords(db, 60);

    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].row.uid, 1);
    EXPECT_EQ(records[0].row.catid, 7);
    // The record carries the category's own title from the database; the list shows the heading
    // "SUPPEN" for the same category.
    EXPECT_EQ(records[0].row.category, "Suppe");
    EXPECT_EQ(records[0].row.favorite, "1");
    EXPECT_EQ(records[0].onplanner, 1);
    // NULL arrives as an empty optional and not as 0, so a missing number can be told from a
    // stored one.
    EXPECT_EQ(records[0].persons, std::nullopt);
    EXPECT_EQ(records[0].portionen, std::nullopt);
}

TEST_F(FavoriteListRowsTest, TheTitleIsCutByTheListsOwnLength)
{
    const std::string words = std::string(55, 'a') + " bcdef"; // 61 characters
    const std::string tabletWords = std::string(115, 'a') + " bcdef"; // 121 characters
    addRecipe(1, words, 3);
    addRecipe(2, tabletWords, 3);
    addRecipe(3, std::string(60, 'c'), 3);

    // The records come as added: the first two agree for 55 letters, then a blank sorts before
    // "a", and the title of "c" letters comes last.
    const FavoriteList phone = list(60);
    ASSERT_EQ(phone.records.size(), 3u);
    // 61 characters are one too many. The cut at 60 would fall inside "bcdef", so the title goes
    // back to the last blank, keeps it and adds the dots.
    EXPECT_EQ(shownTitle(phone.records[0].row, 60), std::string(55, 'a') + " ...");
    EXPECT_EQ(shownTitle(phone.records[1].row, 60), std::string(60, 'a') + "..."); // no blank within 60
    // Exactly 60 characters still fit and stay whole.
    EXPECT_EQ(shownTitle(phone.records[2].row, 60), std::string(60, 'c'));

    const FavoriteList tablet = list(120);
    // The same 61 characters stay uncut at 120, so the length passed in decides and nothing is
    // fixed in the title.
    EXPECT_EQ(shownTitle(tablet.records[0].row, 120), words);
    EXPECT_EQ(shownTitle(tablet.records[1].row, 120), std::string(115, 'a') + " ...");
}

TEST_F(FavoriteListRowsTest, RowsByNumberOfFavourites)
{
    const std::vector<std::string> none = shapeOf(list());
    // Fillers make up for recipes missing from five: none gives 5 - 0 = 5, one gives 4, and five
    // or more give none. The title, headings and empty text do not count towards the five.
    EXPECT_EQ(none, (std::vector<std::string>{"T", "E", "F", "F", "F", "F", "F"}));

    addRecipe(1, "Brotsuppe", 7);
    EXPECT_EQ(shapeOf(list()), (std::vector<std::string>{"T", "H:SUPPEN", "R1", "F", "F", "F", "F"}));

    for (int uid = 2; uid <= 5; ++uid) {
        addRecipe(uid, "Suppe " + std::to_string(uid), 7);
    }
    EXPECT_EQ(shapeOf(list()), (std::vector<std::string>{"T", "H:SUPPEN", "R1", "R2", "R3", "R4", "R5"}));
}

TEST_F(FavoriteListRowsTest, GroupsFollowTheFixedOrderThenOtherCategoriesByUid)
{
    // Uid 12 is inserted before 11, so finding 11 first in the list shows sorting by uid and not
    // by insertion.
    EXPECT_TRUE(db.execute("INSERT INTO olvapp_recipecat (uid, title) VALUES (12, 'Grillgut'), (11, 'Eingemachtes')"));
    addRecipe(1, "A Grillspieß", 12);
    addRecipe(2, "B Rührei", 1);
    addRecipe(3, "C Eistee", 10);
    addRecipe(4, "D Quarkspeise", 5);
    addRecipe(5, "E Chutney", 11);
    addRecipe(6, "F Apfelsaft", 10);
    addRecipe(7, "G Bratkartoffeln", 4);
    addRecipe(8, "H Ohne Kategorie", 99); // no category row: not listed

    const FavoriteList favourites = list();

    // Drinks (10) come before breakfast (1), so the fixed order is not that of the ids. The two
    // added categories follow, headed by their own titles in capitals.
    EXPECT_EQ(shapeOf(favourites),
              (std::vector<std::string>{"T", "H:GETRÄNKE", "R1", "R2", "H:FRÜHSTÜCK", "R3", "H:BEILAGEN", "R4",
                                        "H:SÜSSSPEISEN", "R5", "H:EINGEMACHTES", "R6", "H:GRILLGUT", "R7"}));
    EXPECT_EQ(titlesOf(favourites), (std::vector<std::string>{"C Eistee", "F Apfelsaft", "B Rührei",
                                                              "G Bratkartoffeln", "D Quarkspeise", "E Chutney",
                                                              "A Grillspieß"}));
    // The uids stand in the order shown, so they match the recipe rows one to one.
    EXPECT_EQ(favourites.uids(), (std::vector<std::int64_t>{3, 6, 2, 7, 4, 5, 1}));
    for (std::size_t i = 0; i < favourites.records.size(); ++i) {
        // Positions are numbered from 1 after the grouping, so they agree with the R numbers of
        // the rows.
        EXPECT_EQ(favourites.records[i].row.position, i + 1);
    }
}

TEST_F(FavoriteListRowsTest, EveryFixedCategoryHasItsHeading)
{
    const std::vector<std::string> headings = {"FRÜHSTÜCK",   "VORSPEISEN", "HAUPTGERICHTE", "BEILAGEN",
                                               "SÜSSSPEISEN", "GEBACKENES", "SUPPEN",        "PARTYGERICHTE",
                                               "SALATE",      "GETRÄNKE"};
    for (int catid = 1; catid <= 10; ++catid) {
        // Ids start at 1 and the vector at 0, hence catid - 1; the id is printed to show which
        // heading failed.
        EXPECT_EQ(fixedCategoryHeading(catid), headings[static_cast<std::size_t>(catid - 1)]) << catid;
    }
    // Ids outside 1 to 10 give an empty text, so other categories need their heading from
    // elsewhere, such as their title.
    EXPECT_EQ(fixedCategoryHeading(0), "");
    EXPECT_EQ(fixedCategoryHeading(11), "");
}

TEST_F(FavoriteListRowsTest, RowsKnowTheRowAboveForTheirLines)
{
    addRecipe(1, "Eistee", 10);
    addRecipe(2, "Rührei", 1);
    addRecipe(3, "Rührei mit Brot", 1);

    const FavoriteList favourites = list();

    // An assertion and not an expectation: the loop below indexes two vectors of eight flags by
    // row, so the number of rows must match first.
    ASSERT_EQ(shapeOf(favourites), (std::vector<std::string>{"T", "H:GETRÄNKE", "R1", "H:FRÜHSTÜCK", "R2", "R3", "F",
                                                             "F"}));
    // True where the row directly above is a recipe: the second heading (3), the third recipe (5)
    // and the first filler (6). The second filler follows a filler, so it is false.
    const std::vector<bool> followsRecipe = {false, false, false, true, false, true, true, false};
    const std::vector<bool> followsTitle = {false, true, false, false, false, false, false, false};
    for (std::size_t i = 0; i < favourites.rows.size(); ++i) {
        EXPECT_EQ(favourites.rows[i].followsRecipe, followsRecipe[i]) << i;
        EXPECT_EQ(favourites.rows[i].followsTitle, followsTitle[i]) << i;
    }
}

TEST(FavoritePlannerFactor, PortionsOverPersonsAndOneWithoutPersons)
{
    struct Case {
        std::optional<double> persons;
        std::optional<std::int64_t> portionen;
        double factor;
    };
    // The factor is portions over persons: 6 / 4 = 1.5 and 1 / 2 = 0.5. If either is missing, or
    // persons is 0 and could not divide, it is 1.
    const std::vector<Case> cases = {
        {4.0, 6, 1.5}, {4.0, 4, 1.0}, {4.0, std::nullopt, 1.0}, {0.0, 6, 1.0},
        {std::nullopt, 6, 1.0}, {std::nullopt, std::nullopt, 1.0}, {2.0, 1, 0.5},
    };
    for (const Case& c : cases) {
        // Only the two fields the factor depends on are named; the others keep their defaults.
        FavoriteRecord record{.persons = c.persons, .portionen = c.portionen};
        EXPECT_DOUBLE_EQ(plannerFactor(record), c.factor);
    }
}

} // namespace
} // namespace olv
