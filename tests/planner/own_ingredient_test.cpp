/*
 * Checks the logic beneath the planner's ingredient pages without any scene: cleaning typed text,
 * finding the ingredient for it, listing a letter group, choosing rows on the drums and storing
 * the entry. The database tests start from a sample catalog with its ingredients replaced by a few
 * chosen rows, and the store tests put their own entries on top. A typed text is filtered, turned
 * into an ID and title, joined with an amount and unit, and then stored; here the steps are tested
 * one by one.
 */
#include "support/expect_sql_errors.h"
#include "planner/amount_unit_choice.h"
#include "planner/own_ingredient_rows.h"
#include "planner/own_ingredient_text.h"
#include "platform/testing/temp_dir.h"
#include "support/database_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace olv {
namespace {

TEST(IngredientTextFilter, KeepsWhatTheRulesAllowAfterEveryChange)
{
    struct Case {
        const char* old;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"", " ", ""},                                    // a leading blank
        {"rote Bete", " Bete", ""},                       // the first word deleted
        {"", "abcdefghijklmnopqrstuvwxyzabcde", "abcdefghijklmnopqrstuvwxyzabcd"}, // 31 bytes
        {"", "Ei.", "Ei"},
        {"", "Ei,", "Ei"},
        {"", "Ei-", "Ei"},
        {"", "Ei\\", "Ei"},
        {"a", "a.b", "a.b"},                              // between two letters it stays
        {"Strau", "Strauß", "Strauß"},                    // a trailing ß stays
        {"", "Bete ", "Bete "},
    };
    for (const Case& c : cases) {
        // The filter sees just the whole text after the change; old only explains the case in a
        // failure message.
        EXPECT_EQ(filterIngredientText(c.typed), c.kept) << c.old << " → " << c.typed;
    }
    // The limit is 30 bytes, not letters: sixteen ä take 32 bytes, and fifteen fit. In the last
    // check 29 plain letters and an ä make 31, and as a cut at 30 would halve the ä, it goes
    // whole.
    std::string sixteen;
    for (int i = 0; i < 16; ++i) {
        sixteen += "ä";
    }
    std::string fifteen;
    for (int i = 0; i < 15; ++i) {
        fifteen += "ä";
    }
    EXPECT_EQ(filterIngredientText(sixteen), fifteen);
    EXPECT_EQ(filterIngredientText("abcdefghijklmnopqrstuvwxyzabcä"), "abcdefghijklmnopqrstuvwxyzabc"); // never split
}

// A catalog whose ingredients are our own few: equal prefixes, umlauts, quotes and small initials.
struct OwnIngredientDatabase : ::testing::Test {
    // Declared before db, so the directory exists when the file is created and is still there when
    // the database is closed.
    TempDir dir;
    Database db = testing::makeCatalogDatabase(dir.path() / "own.sqlite");

    void SetUp() override
    {
        testing::runFixtureScript(db, R"(
DELETE FROM olvapp_ingredient;
INSERT INTO olvapp_ingredient (uid, title, pl_title, suggest) VALUES
  (1, 'Milch', 'Milch', 1),
  (2, 'Milchreis', 'Milchreis', 1),
  (3, 'Mi', 'Mis', 0),
  (4, 'Zucchini', 'Zucchini', 1),
  (5, 'Apfel', 'Äpfel', 1),
  (6, 'Äpfelmus', 'Äpfelmus', 1),
  (7, 'O''Brien-Kartoffel', 'O''Brien-Kartoffeln', 1),
  (8, 'vanilleschote', 'Vanilleschoten', 1),
  (9, 'Wirsing', 'Wirsing', 1),
  (10, 'Walnuss', 'Walnüsse', 0),
  (11, 'Tomate', 'Tomaten', 1),
  (12, 'Milchsuppe', 'Milchsuppen', 1),
  (9999, 'Weitere Zutat', 'Weitere Zutat', 0);
)");
    }
};

TEST_F(OwnIngredientDatabase, TypedTextFindsTheIngredientOrStaysFreeText)
{
    struct Case {
        const char* typed;
        int ID;
        const char* title;
    };
    // An exact match wins over a beginning, and among beginnings the shortest: "mil" fits Milch,
    // Milchreis and Milchsuppe and gives Milch. Text without a match becomes 9999 and, unless the
    // word table changes it, keeps its trimmed wording.
    const Case cases[] = {
        {"tomate", 11, "Tomaten"},             // singular in small letters → plural
        {"TOMATEN", 11, "Tomaten"},
        {"Milch ", 1, "Milch"},                // trailing blank trimmed; exact before prefix
        {"milchr", 2, "Milchreis"},
        {"Milchs", 12, "Milchsuppen"},
        {"mil", 1, "Milch"},                   // the shortest singular title that begins so
        {"zuchini", 4, "Zucchini"},            // the word table, then the lookup
        {"äp", 9999, "äp"},                    // ä matches only ä: not "Äpfelmus"
        {"Äp", 5, "Äpfel"},                    // shorter than "Äpfelmus"
        {"o'brien", 7, "O'Brien-Kartoffeln"},
        {"Weitere Zutat", 9999, "Weitere Zutat"},
        {"AHA", 9999, "soso"},
        {"aha aha", 9999, "aha aha"},
        {"M%h", 9999, "M%h"},                  // no wildcards
        {"M_lch", 9999, "M_lch"},
        {"Kerzen", 9999, "Kerzen"},
        {"Kerzen  ", 9999, "Kerzen"},
    };
    for (const Case& c : cases) {
        const ChosenIngredient chosen = chooseTypedIngredient(db, c.typed);
        EXPECT_EQ(chosen.ID, c.ID) << c.typed;
        EXPECT_EQ(chosen.title, c.title) << c.typed;
    }
}

TEST_F(OwnIngredientDatabase, LetterGroupsHoldSuggestedTitlesByTheirInitialInEitherCase)
{
    // Returns plural titles, while group and order go by the singular one: Apfel is in the first
    // group although it is listed as Äpfel.
    const auto titles = [this](std::string_view letters) {
        std::vector<std::string> out;
        for (const IngredientSuggestion& s : readLetterGroup(db, letters)) {
            out.push_back(s.title_pl);
        }
        return out;
    };
    // By title in byte order: capitals before small letters.
    EXPECT_EQ(titles(letterGroups[7]), (std::vector<std::string>{"Wirsing", "Vanilleschoten"}));
    EXPECT_EQ(titles(letterGroups[0]), (std::vector<std::string>{"Äpfel"})); // Äpfelmus in no group
    EXPECT_EQ(titles(letterGroups[4]), (std::vector<std::string>{"Milch", "Milchreis", "Milchsuppen",
                                                                  "O'Brien-Kartoffeln"}));
    EXPECT_TRUE(titles(letterGroups[8]).size() == 1);
    EXPECT_EQ(letterGroupLabel(letterGroups[7]), "V W");
    EXPECT_EQ(letterGroupLabel(letterGroups[8]), "X Y Z");
}

TEST(AmountDrum, RowsChoiceAndRowUnderAnOffset)
{
    const std::vector<AmountRow>& rows = amountRows();
    ASSERT_EQ(rows.size(), 47u);
    // Drum rows count from 1 and the vector from 0: rows[3] is row 4, hence the - 1 with
    // startAmountRow below. The amount 20 sits at rows[22], and 25 follows it directly.
    EXPECT_EQ(rows[3].label, "1");
    EXPECT_EQ(rows[22].label, "20");
    EXPECT_EQ(rows[23].label, "25");
    EXPECT_EQ(rows[46].label, "1000");
    EXPECT_EQ(rows[startAmountRow - 1].amount, 1);

    const float p = 24;
    struct Case {
        float offset;
        std::size_t row;
    };
    // The expected row is 1 - offset / p, rounded with halves going up and held within 1 to 47. So
    // -2.51 pitches give 3.51 and row 4, -0.5 gives 1.5 and row 2, and -60 stays at 47.
    const Case cases[] = {
        {0, 1},       {-0.49f * p, 1}, {-0.51f * p, 2}, {0.49f * p, 1}, {0.51f * p, 1}, {-3 * p, 4},
        {-2.51f * p, 4}, {-3.49f * p, 4}, {-46.5f * p, 47}, {-60 * p, 47}, {-0.5f * p, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(drumRowAt(c.offset, p, 47), c.row) << c.offset / p;
    }
    // Half a row of overshoot at both ends: -(47 - 1) * 24 - 12 = -1116 at the far end and 12 at
    // the near one.
    EXPECT_FLOAT_EQ(drumOffsetMin(47, p, 0.5f), -46.5f * p);
    EXPECT_FLOAT_EQ(drumOffsetMax(p, 0.5f), 0.5f * p);
    EXPECT_FLOAT_EQ(drumOffsetOf(4, p), -3 * p);
}

TEST_F(OwnIngredientDatabase, TheChoiceTableDecidesAmountAndUnit)
{
    const std::vector<UnitRow> units = readPickerUnits(db);
    ASSERT_GE(units.size(), 3u);
    EXPECT_EQ(units[0].uid, noUnit);
    for (const UnitRow& u : units) {
        // Three of these, 56, 20 and 15, are what the first three amount rows store, so they
        // belong to the amount drum and must not be offered as units too.
        EXPECT_TRUE(u.uid != 67 && u.uid != 15 && u.uid != 20 && u.uid != 56) << u.uid;
    }
    EXPECT_EQ(units[1].title_si, "Becher"); // by lower(title): "Becher" before "cm" before "Dose"
    EXPECT_EQ(units[2].title_si, "Blatt");
    struct Case {
        std::size_t amountRow;
        std::size_t unitRow;
        StoredAmount stored;
    };
    // Rows 1 to 3 are amounts in words: they store 1 with a unit of their own and ignore the unit
    // drum. From row 4 on both drums count, so {6, 2} stores 3 with units[1].
    const Case cases[] = {
        {1, 2, {1, 56}}, {2, 2, {1, 20}}, {3, 2, {1, 15}}, {4, 1, {1, noUnit}}, {6, 2, {3, units[1].uid}},
        {47, 1, {1000, noUnit}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(storedAmountAndUnit(c.amountRow, units, c.unitRow), c.stored) << c.amountRow << " " << c.unitRow;
    }
}

// The store over own entries: Milch (1) in g still to buy, Tomaten struck, the free
// text "Kerzen", and a recipe's Milch entry in g.
struct OwnEntryStore : OwnIngredientDatabase {
    void SetUp() override
    {
        OwnIngredientDatabase::SetUp();
        testing::runFixtureScript(db, R"(
DELETE FROM olvapp_ingrediententry;
INSERT INTO olvapp_ingrediententry (uid, recipe, ingredient, unit, amount, amount_planner, title_add, onplanner, buy)
VALUES
  (5, 7, 1, 1, 100, 100, '', 1, 1),
  (20, 0, 1, 1, 200, 200, 'Milch', 1, 1),
  (21, 0, 11, 60, 4, 4, 'Tomaten', 1, 0),
  (22, 0, 9999, 60, 2, 2, 'Kerzen', 1, 1);
)");
    }
    // Packs an entry into one text in a fixed order. The last two digits are onplanner and buy, so
    // "11" is planned and to buy; a doubled blank before them means an empty title.
    std::string row(std::int64_t uid) const
    {
        Statement s = db.prepare("SELECT * FROM olvapp_ingrediententry WHERE uid = ?", {uid});
        if (!s.next()) {
            return "none";
        }
        return std::to_string(s.integerOr("recipe", -1)) + " " + std::to_string(s.integerOr("ingredient", -1)) + " " +
               std::to_string(s.integerOr("unit", -1)) + " " + std::to_string(s.realOr("amount", -1)) + " " +
               std::to_string(s.realOr("amount_planner", -1)) + " " + s.textOr("title_add", "?") + " " +
               std::to_string(s.integerOr("onplanner", -1)) + std::to_string(s.integerOr("buy", -1));
    }
    std::int64_t rows() const { return db.count("SELECT COUNT(*) FROM olvapp_ingrediententry"); }
};

TEST_F(OwnEntryStore, ToBuyIsSummedStruckIsRenewedAndOthersGetANewRow)
{
    // Same ingredient and unit, still to buy: 200 + 50 = 250 in row 20.
    ASSERT_TRUE(storeOwnEntry(db, 1, "Milch", {50, 1}));
    EXPECT_EQ(row(20), "0 1 1 250.000000 250.000000 Milch 11");
    EXPECT_EQ(row(5), "7 1 1 100.000000 100.000000  11"); // a recipe's entry is never merged

    // Row 21 was struck, so its old 4 is replaced by 3 instead of becoming 7, and buy goes back to
    // 1.
    ASSERT_TRUE(storeOwnEntry(db, 11, "Tomaten", {3, 60}));
    EXPECT_EQ(row(21), "0 11 60 3.000000 3.000000 Tomaten 11");
    EXPECT_EQ(rows(), 4);

    struct Case {
        int ingredient;
        const char* title;
        StoredAmount choice;
    };
    const Case newRows[] = {
        {1, "Milch", {1, 4}},       // another unit
        {11, "Tomaten", {1, 56}},   // a word where a number was stored
        {9999, "kerzen", {1, 60}},  // free text in other case
        {9999, "Kerzen", {1, 4}},
    };
    // New rows get the highest uid plus one, and the fixture's entries end at 22.
    std::int64_t uid = 23;
    for (const Case& c : newRows) {
        ASSERT_TRUE(storeOwnEntry(db, c.ingredient, c.title, c.choice));
        EXPECT_NE(row(uid), "none") << c.title;
        ++uid;
    }
    EXPECT_EQ(row(25), "0 9999 60 1.000000 1.000000 kerzen 11");
    // Row 26 is called Kerzen too but has unit 4; ingredient, title and unit together lead to row
    // 22, where 2 + 3 = 5.
    ASSERT_TRUE(storeOwnEntry(db, 9999, "Kerzen", {3, 60}));
    EXPECT_EQ(row(22), "0 9999 60 5.000000 5.000000 Kerzen 11");
    EXPECT_EQ(rows(), 8);
}

TEST_F(OwnEntryStore, AnEmptyTableStartsAtUidOneAndAFailingInsertIsReported)
{
    const testing::ExpectSqlErrors sqlErrors; // it provokes failing statements
    testing::runFixtureScript(db, "DELETE FROM olvapp_ingrediententry;");
    ASSERT_TRUE(storeOwnEntry(db, 9999, "Tee \"grün\" 'x'", {1, 60}));
    EXPECT_EQ(row(1), "0 9999 60 1.000000 1.000000 Tee \"grün\" 'x' 11");
    // Both ways of writing are blocked: Milch has no row and needs an insert, while the tea is
    // there from before and needs an update.
    testing::runFixtureScript(db, "CREATE TRIGGER no_rows BEFORE INSERT ON olvapp_ingrediententry "
                                  "BEGIN SELECT RAISE(ABORT, 'full'); END;"
                                  "CREATE TRIGGER no_changes BEFORE UPDATE ON olvapp_ingrediententry "
                                  "BEGIN SELECT RAISE(ABORT, 'full'); END;");
    EXPECT_FALSE(storeOwnEntry(db, 1, "Milch", {1, 60}));
    EXPECT_FALSE(storeOwnEntry(db, 9999, "Tee \"grün\" 'x'", {1, 60}));
    EXPECT_EQ(rows(), 1);
}

} // namespace
} // namespace olv
