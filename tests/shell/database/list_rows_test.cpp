/*
 * Exercises the functions that read recipe and chef rows from a SQLite database and those that
 * shorten their texts for display. The fixture gives each test its own migrated database; a test
 * adds recipes, passes a list of uids and compares the rows with that list in content, order and
 * position. RecipeListRecords, which knows its size once constructed and reads rows in chunks on
 * demand, is held against readRecipeListRows, which reads them at once. The NULL test builds its
 * own bare tables in place of the fixture's.
 */
#include "platform/testing/temp_dir.h"
#include "shell/database/mentor_rows.h"
#include "shell/database/migrations.h"
#include "shell/database/recipe_list_records.h"
#include "shell/database/recipe_list_rows.h"
#include "shell/text/list_text_cut.h"
#include "support/database_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace olv {
namespace {

// Takes a string and not a char because an umlaut is two bytes in UTF-8, so the fill constructor
// of std::string cannot repeat it.
std::string repeated(std::string_view piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// The catalog with recipes and chefs the test adds.
struct ListRowsTest : ::testing::Test {
    TempDir dir;
    // Must stay below dir: its initializer uses dir.path(), and members are destroyed in reverse,
    // so the database goes before its directory.
    Database db = testing::makeCatalogDatabase(dir.path() / "lists.sqlite");

    // The migration adds the fresh and favorite columns that the tests below update and read.
    void SetUp() override { ASSERT_TRUE(runStartUpMigration(db)); }

    // An empty category is bound as SQL NULL. Any other number is stored unchecked, so 99 can
    // stand for a category that has no row.
    void addRecipe(int uid, const std::string& title, std::optional<int> category = 3, int mentor = 0)
    {
        EXPECT_TRUE(db.execute("INSERT INTO olvapp_recipe (uid, title, category, mentor) VALUES (?, ?, ?, ?)",
                   {uid, title, category ? SqlValue(*category) : SqlValue(), mentor}));
    }

    // Recipes 1 to count, titled "Rezept <uid>".
    void addNumberedRecipes(int count)
    {
        // The recursion starts at 1 and stops once i reaches the bound count. The first SELECT has
        // no condition, so a count of 0 would still insert recipe 1. The category runs from 1 to
        // 10: uid 9 gets 10, uid 10 gets 1.
        EXPECT_TRUE(db.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                   "INSERT INTO olvapp_recipe (uid, title, category) SELECT i, 'Rezept ' || i, 1 + i % 10 FROM n",
                   {count}));
    }
};

// Every cut through the database's own substr and length, as the lists read them.
TEST_F(ListRowsTest, TitlesAndDescriptionsAreCutOnCharacters)
{
    const std::string a60 = std::string(60, 'a');
    struct Case {
        const char* what;
        std::string text;
        std::size_t cut;
        std::string shown;
    };
    // A title over the limit is cut back to the last blank within the first cut characters, and
    // that blank stays in front of the dots. With 60 a's and " bcdef" (66 characters) the last
    // blank is the 61st, so 61 characters and "..." remain. This also holds when the limit happens
    // to fall on a word's end, as in " bcde fgh". Without a blank the cut is at the limit itself.
    const std::vector<Case> titles = {
        {"65 shown whole", a60 + " bcde", 65, a60 + " bcde"},
        {"66 cut back to the last blank, kept", a60 + " bcdef", 65, a60 + " ..."},
        {"no blank in the first 65", std::string(70, 'x'), 65, std::string(65, 'x') + "..."},
        {"first 65 end on a whole word", a60 + " bcde fgh", 65, a60 + " ..."},
        {"several blanks, the last one counts", "ab cd " + std::string(64, 'e'), 65, "ab cd ..."},
        {"umlauts count as one character", repeated("ä", 60) + " öööö", 65, repeated("ä", 60) + " öööö"},
        {"umlauts cut on characters", repeated("ä", 70), 65, repeated("ä", 65) + "..."},
        {"120 on a tablet", std::string(115, 'b') + " cdef", 120, std::string(115, 'b') + " cdef"},
        {"121 on a tablet", std::string(115, 'b') + " cdefg", 120, std::string(115, 'b') + " ..."},
        {"empty", "", 65, ""},
    };
    // Descriptions are cut exactly at the limit, even inside a word: 100 + 1 + 19 characters make
    // 120, and the twentieth e gives way to the dots.
    const std::vector<Case> descriptions = {
        {"120 whole", std::string(120, 'd'), 120, std::string(120, 'd')},
        {"121 cut inside a word", std::string(100, 'd') + " " + std::string(20, 'e'), 120,
         std::string(100, 'd') + " " + std::string(19, 'e') + "..."},
        {"160 whole on a tablet", std::string(160, 'd'), 160, std::string(160, 'd')},
        {"161 on a tablet", repeated("ü", 161), 160, repeated("ü", 160) + "..."},
    };

    for (std::size_t i = 0; i < titles.size(); ++i) {
        // Each case reuses uid 1, so the recipe of the previous case has to go first.
        EXPECT_TRUE(db.execute("DELETE FROM olvapp_recipe"));
        addRecipe(1, titles[i].text);
        const std::vector<std::int64_t> uids{1};
        const auto rows = readRecipeListRows(db, uids, titles[i].cut);
        ASSERT_EQ(rows.size(), 1u) << titles[i].what;
        // nchars counts the whole title in characters, not the part within the cut: 66 for the
        // second case, although the limit is 65.
        EXPECT_EQ(rows[0].nchars, static_cast<std::int64_t>(countCharacters(titles[i].text))) << titles[i].what;
        EXPECT_EQ(shownTitle(rows[0], titles[i].cut), titles[i].shown) << titles[i].what;
        // The whole title cut in the app gives the same.
        EXPECT_EQ(shownListTitle(titles[i].text, 0, titles[i].cut), titles[i].shown) << titles[i].what;
    }
    for (const Case& c : descriptions) {
        EXPECT_TRUE(db.execute("UPDATE olvapp_mentor SET description = ? WHERE uid = 1", {c.text}));
        const auto chefs = readMentorRows(db, c.cut);
        const auto chef = std::find_if(chefs.begin(), chefs.end(), [](const MentorRow& m) { return m.uid == 1; });
        // Stops the test before the end iterator would be dereferenced below.
        ASSERT_NE(chef, chefs.end());
        EXPECT_EQ(shownDescription(*chef, c.cut), c.shown) << c.what;
        EXPECT_EQ(shownDescription(c.text, 0, c.cut), c.shown) << c.what;
    }
}

TEST_F(ListRowsTest, RecordsFollowTheListAndSkipUidsWithoutRecipeOrCategory)
{
    addRecipe(1, "Brotsalat", 9);
    addRecipe(2, "Ohne Kategorie", 99);
    addRecipe(3, "Kategorie NULL", std::nullopt);
    addRecipe(4, "Apfelkuchen", 6);
    EXPECT_TRUE(db.execute("UPDATE olvapp_recipe SET fresh = '1', favorite = '1' WHERE uid = 4"));

    // Recipe 2 has a category without a row, 77 does not exist and 3 has no category, which leaves
    // 4 and 1. Positions count from 1 in the list passed in, not in the result, so recipe 1 keeps
    // position 5.
    const std::vector<std::int64_t> uids{4, 2, 77, 3, 1};
    const auto rows = readRecipeListRows(db, uids, 65);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (RecipeListRow{.uid = 4, .title = "Apfelkuchen", .nchars = 11, .category = "Gebackenes",
                                      .catid = 6, .fresh = "1", .favorite = "1", .position = 1}));
    EXPECT_EQ(rows[1], (RecipeListRow{.uid = 1, .title = "Brotsalat", .nchars = 9, .category = "Salat", .catid = 9,
                                      .fresh = "0", .favorite = "0", .position = 5}));
    EXPECT_TRUE(readRecipeListRows(db, std::vector<std::int64_t>{}, 65).empty());
}

// The rows read as needed are the rows read at once: same records, same positions.
TEST_F(ListRowsTest, RecordsReadAsNeededAreTheRecordsReadAtOnce)
{
    addNumberedRecipes(130);
    addRecipe(500, "Ohne Kategorie", 99);
    ASSERT_TRUE(db.execute("UPDATE olvapp_recipe SET fresh = '1' WHERE uid % 3 = 0"));
    ASSERT_TRUE(db.execute("UPDATE olvapp_recipe SET favorite = '1' WHERE uid % 4 = 0"));
    // The first entry yields no row, as its category 99 does not exist. 77 comes up again in the
    // countdown, so it must yield two rows.
    std::vector<std::int64_t> uids{500, 77};
    for (int uid = 130; uid >= 1; --uid) {
        uids.push_back(uid);
    }
    uids.push_back(12); // a repeat
    // A cut of 8 just holds "Rezept 1"; from "Rezept 10" on the titles are longer than the limit.
    const auto atOnce = readRecipeListRows(db, uids, 8);

    RecipeListRecords records(db, uids, 8);
    ASSERT_EQ(records.size(), atOnce.size());
    // The size is known before any row has been read; at() does the reading.
    EXPECT_EQ(records.readCount(), 0u);
    // The index is unsigned: comparing before decrementing lets the body see size - 1 down to 0
    // and ends the loop without relying on a negative value.
    for (std::size_t i = records.size(); i-- > 0;) { // from the end, so chunks are read out of order
        ASSERT_EQ(records.at(db, i), atOnce[i]) << "row " << i;
    }
    // Equality shows that no chunk was counted twice on the way through.
    EXPECT_EQ(records.readCount(), records.size());
}

TEST_F(ListRowsTest, AskingForARowReadsOnlyItsChunk)
{
    addNumberedRecipes(300);
    std::vector<std::int64_t> uids;
    for (int uid = 1; uid <= 300; ++uid) {
        uids.push_back(uid);
    }
    RecipeListRecords records(db, uids, 65);
    ASSERT_EQ(records.size(), 300u);
    EXPECT_EQ(records.at(db, 0).title, "Rezept 1");
    EXPECT_EQ(records.readCount(), RecipeListRecords::rowsPerChunk);
    // The uids start at 1, so the last index of the first chunk, rowsPerChunk - 1, holds uid
    // rowsPerChunk. The read count must not move, since the first call already fetched this chunk.
    EXPECT_EQ(records.at(db, RecipeListRecords::rowsPerChunk - 1).title,
              "Rezept " + std::to_string(RecipeListRecords::rowsPerChunk));
    EXPECT_EQ(records.readCount(), RecipeListRecords::rowsPerChunk);
    EXPECT_EQ(records.at(db, 299).title, "Rezept 300"); // the last chunk, shorter than the others
    // The remainder is the length of the last chunk only while rowsPerChunk is below 300 and does
    // not divide it. Chunks of 64, for example, would give 64 + 44 = 108. Chunks in between stay
    // unread.
    EXPECT_EQ(records.readCount(), RecipeListRecords::rowsPerChunk + 300 % RecipeListRecords::rowsPerChunk);
    EXPECT_EQ(RecipeListRecords(db, std::vector<std::int64_t>{}, 65).size(), 0u);
}

// A recipe deleted after its row was found keeps its row, with its uid and no texts.
TEST_F(ListRowsTest, ARecordGoneBeforeItsChunkIsReadKeepsItsUid)
{
    addNumberedRecipes(3);
    const std::vector<std::int64_t> uids{1, 2, 3};
    RecipeListRecords records(db, uids, 65);
    // Has to run after the constructor has found the rows and before the first at() reads their
    // chunk.
    ASSERT_TRUE(db.execute("DELETE FROM olvapp_recipe WHERE uid = 2"));
    // The fields not named here must equal the defaults of RecipeListRow. The next row is not
    // moved up into the gap.
    EXPECT_EQ(records.at(db, 1), (RecipeListRow{.uid = 2, .position = 2}));
    EXPECT_EQ(records.at(db, 2).title, "Rezept 3");
}

// More uids than one statement takes, out of order and with a repeat.
TEST_F(ListRowsTest, LongListsAreReadInChunksInTheirOwnOrder)
{
    addNumberedRecipes(1300);
    std::vector<std::int64_t> uids;
    for (int uid = 1300; uid >= 1; --uid) {
        uids.push_back(uid);
    }
    // Uid 1300 now stands at both ends, so it must come back twice, at positions 1 and 1301.
    uids.push_back(1300);
    const auto rows = readRecipeListRows(db, uids, 65);
    ASSERT_EQ(rows.size(), uids.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].uid, uids[i]);
        ASSERT_EQ(rows[i].position, i + 1);
        ASSERT_EQ(rows[i].title, "Rezept " + std::to_string(uids[i]));
    }
}

TEST_F(ListRowsTest, ChefsComeInByteOrderOfTheirLastNames)
{
    EXPECT_TRUE(db.execute("INSERT INTO olvapp_mentor (uid, name, lastname, description) VALUES (20, 'Zoe', 'Berger', 'x'), "
               "(21, 'Ute', 'de Vries', ''), (22, 'Ed', 'Zander', '')"));
    std::vector<std::string> order;
    for (const MentorRow& chef : readMentorRows(db)) {
        order.push_back(chef.firstname + " " + chef.lastname);
    }
    // Comparison is by UTF-8 bytes: lowercase "de" and "von" sort after "Zander", and Öztürk comes
    // last because Ö starts with a byte above all ASCII letters.
    EXPECT_EQ(order, (std::vector<std::string>{"Jonas Albrecht",   "Anna Berger",      "Zoe Berger",
                                               "Matthias Brückner", "Hinrich Carstens", "Karl-Heinz Dorn",
                                               "Ingrid Hofmann",   "Derya Keskin",     "Tobias Kranz",
                                               "Ruth Lindner",     "Paul Neumann",     "Lea Schmidt",
                                               "Greta Sommerfeld", "Johanna Vogt",     "Sophie Wagner",
                                               "Ed Zander",        "Sanne de Groot",   "Ute de Vries",
                                               "Clara von Hagen",  "Mehmet Öztürk"}));
    const auto whole = readMentorRows(db);
    const auto cut = readMentorRows(db, 10);
    ASSERT_EQ(whole.size(), cut.size());
    EXPECT_EQ(countCharacters(whole[0].description), static_cast<std::size_t>(whole[0].nchars));
    // Only the description is shortened by the cut; nchars still gives the full length.
    EXPECT_EQ(cut[0].description, firstCharacters(whole[0].description, 10));
    EXPECT_EQ(cut[0].nchars, whole[0].nchars);
}

TEST_F(ListRowsTest, AChefsRecipesAreOrderedByTitle)
{
    addRecipe(1, "Zwiebelkuchen", 6, 5);
    addRecipe(2, "Apfelmus", 5, 5);
    addRecipe(3, "Brotsuppe", 7, 6);
    addRecipe(4, "Äpfel im Schlafrock", 6, 5);
    // Byte order again puts "Äpfel" (4) after "Zwiebelkuchen" (1). A chef without recipes gives an
    // empty list.
    EXPECT_EQ(mentorRecipeList(db, 5), (std::vector<std::int64_t>{2, 1, 4}));
    EXPECT_EQ(mentorRecipeList(db, 6), (std::vector<std::int64_t>{3}));
    EXPECT_TRUE(mentorRecipeList(db, 7).empty());
}

// A downloaded file may hold NULL where ours holds "".
TEST(ListRowsNulls, NullTextsReadAsEmpty)
{
    TempDir dir;
    auto db = Database::open(dir.path() / "nulls.sqlite", OpenMode::createFile);
    ASSERT_TRUE(db);
    // The columns other than uid have no type or constraint, so they accept NULL. fresh and
    // favorite are created here because no migration runs on this file.
    testing::runFixtureScript(*db, R"(
CREATE TABLE olvapp_recipecat (uid INTEGER PRIMARY KEY, title);
CREATE TABLE olvapp_recipe (uid INTEGER PRIMARY KEY, title, category, mentor, fresh, favorite);
CREATE TABLE olvapp_mentor (uid INTEGER PRIMARY KEY, name, lastname, description, recipes_amount);
INSERT INTO olvapp_recipecat VALUES (1, NULL);
INSERT INTO olvapp_recipe VALUES (1, NULL, 1, 1, NULL, NULL);
INSERT INTO olvapp_mentor VALUES (1, NULL, NULL, NULL, NULL);
)");
    const auto rows = readRecipeListRows(*db, std::vector<std::int64_t>{1}, 65);
    ASSERT_EQ(rows.size(), 1u);
    // The recipe is still listed, because its category row exists even though that row's title is
    // NULL.
    EXPECT_EQ(rows[0], (RecipeListRow{.uid = 1, .catid = 1, .position = 1}));
    EXPECT_EQ(shownTitle(rows[0], 65), "");
    const auto chefs = readMentorRows(*db, 120);
    ASSERT_EQ(chefs.size(), 1u);
    EXPECT_EQ(chefs[0], (MentorRow{.uid = 1}));
    EXPECT_EQ(shownDescription(chefs[0], 120), "");
}

} // namespace
} // namespace olv
