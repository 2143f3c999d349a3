// A bad line of a content file is reported with its file and line, and the rest is read.

#include "knowledge/golden_rules.h"
#include "knowledge/lexicon_data.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace olv {
namespace {

// The fields are id, title, a 0 or 1 and, for the error entry 51, a text of its own. The error
// entry has to be the last line.
constexpr std::string_view goodTitles = "1\tÄpfel\t1\n7\tExotische Früchte\t0\n51\tUps!\t0\tDa stimmt etwas nicht.\n";
// Entry 7 has two rows. The one that repeats the entry's title is not counted among its foods, so
// only "Ananas" ends up in includes.
constexpr std::string_view goodList = "1\tÄpfel\n7\tAnanas\n7\tExotische Früchte\n";
// The fields are entry id, section 1 to 3, mark and text. Which marks are allowed depends on the
// section: a tip, section 3, carries 0.
constexpr std::string_view goodLines = "# comment\n1\t1\t1\tKühl\n1\t2\t1\t2 Wochen\n1\t3\t0\tEin Tipp.\n";

// Puts the texts under the names the reader looks for, so faults name the same files as in the
// app. The overrides may be left out and are then empty.
LexiconData readWith(std::string_view titles, std::string_view list, std::string_view lines,
                     std::string_view overrides = "")
{
    const std::array files{EmbeddedText{lexiconTitlesFile, titles}, EmbeddedText{lexiconListFile, list},
                           EmbeddedText{lexiconLinesFile, lines},
                           EmbeddedText{recipeLexiconOverridesFile, overrides}};
    return readLexiconData(files);
}

TEST(ContentFaults, GoodFilesReadWithoutFaultsAndSkipCommentsAndBlankLines)
{
    // Adds one empty line and one that holds only a carriage return; neither may count as a line
    // with too few fields.
    const LexiconData data = readWith(goodTitles, goodList, std::string(goodLines) + "\n\r\n");
    EXPECT_TRUE(data.faults.empty()) << ::testing::PrintToString(data.faults);
    EXPECT_EQ(data.lexiconDetailInfo.size(), 3u);
    // Three titles are read, but the error entry is not counted.
    EXPECT_EQ(data.walkableCount, 2);
    EXPECT_EQ(findLexiconEntry(data.lexiconDetailTitle, 7)->includes, "Ananas");
}

struct BadLine {
    const char* what;
    std::string_view titles;
    std::string_view list;
    std::string_view lines;
    std::string_view overrides;
    const char* fault; // the start of the one fault expected
};

// Each case spoils one line and otherwise supplies content that raises no fault of its own.
TEST(ContentFaults, ABadLineNamesItsFileAndLine)
{
    const BadLine cases[] = {
        {"too few fields", goodTitles, goodList, "1\t1\t1\tKühl\n1\t2\n", "", "lexicon_lines.tsv:2: 2 fields"},
        {"id no number", goodTitles, "1\tÄpfel\nsieben\tAnanas\n", goodLines, "", "lexicon_list.tsv:2: field 1"},
        {"storage mark 4", goodTitles, goodList, "# c\n1\t1\t4\tKühl\n", "", "lexicon_lines.tsv:2: field 3"},
        {"tip with a mark", goodTitles, goodList, "1\t3\t1\tTipp\n", "", "lexicon_lines.tsv:1: field 3"},
        {"shelf life mark 2", goodTitles, goodList, "1\t2\t2\tTage\n", "", "lexicon_lines.tsv:1: field 3"},
        {"section 4", goodTitles, goodList, "1\t4\t0\tText\n", "", "lexicon_lines.tsv:1: field 2"},
        {"line of no entry", goodTitles, goodList, "2\t1\t1\tKühl\n", "", "lexicon_lines.tsv:1: no entry 2"},
        {"row of no entry", goodTitles, "1\tÄpfel\n3\tBirnen\n", goodLines, "", "lexicon_list.tsv:2: no entry 3"},
        {"row for 51", goodTitles, "51\tUps\n", goodLines, "", "lexicon_list.tsv:1: field 1"},
        {"entry twice", "1\tÄpfel\t1\n1\tÄpfel\t1\n51\tUps!\t0\tx\n", "1\tÄpfel\n", goodLines, "",
         "lexicon_titles.tsv:2: entry 1 twice"},
        {"single food 2", "1\tÄpfel\t2\n51\tUps!\t0\tx\n", "", "", "", "lexicon_titles.tsv:1: field 3"},
        {"written includes", "1\tÄpfel\t1\tBirnen\n51\tUps!\t0\tx\n", "1\tÄpfel\n", goodLines, "",
         "lexicon_titles.tsv:1: an entry's foods"},
        {"error entry not last", "51\tUps!\t0\tx\n1\tÄpfel\t1\n", "1\tÄpfel\n", goodLines, "",
         "lexicon_titles.tsv:0: the error entry"},
        {"override of no entry", goodTitles, goodList, goodLines, "# c\n3\tBirnen\t1\t\n",
         "recipe_lexicon_overrides.tsv:2: no entry 3"},
    };
    for (const BadLine& c : cases) {
        const LexiconData data = readWith(c.titles, c.list, c.lines, c.overrides);
        // Exactly one fault is allowed, so a bad line must not cause others further on. It also
        // guards the access to the first element below.
        ASSERT_EQ(data.faults.size(), 1u) << c.what << ": " << ::testing::PrintToString(data.faults);
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(data.faults[0].rfind(c.fault, 0), 0u) << c.what << ": " << data.faults[0];
    }
}

TEST(ContentFaults, ABadRuleLineIsReportedAndSkipped)
{
    const std::array files{EmbeddedText{goldenRulesFile, "1\tA\ta\tText\n11\tB\tb\tText\n1\tC\tc\tText\n2\tD\td\n"}};
    const GoldenRules rules = readGoldenRules(files);
    ASSERT_EQ(rules.faults.size(), 3u);
    EXPECT_EQ(rules.faults[0].rfind("rules.tsv:2: field 1", 0), 0u);
    EXPECT_EQ(rules.faults[1], "rules.tsv:3: rule 1 twice");
    EXPECT_EQ(rules.faults[2].rfind("rules.tsv:4: 3 fields", 0), 0u);
    ASSERT_EQ(rules.rules.size(), 1u);
    // The first line for a number wins: the later "c" is reported and doesn't replace "a".
    EXPECT_EQ(rules.find(1)->name, "a");
    EXPECT_EQ(rules.find(2), nullptr);
}

} // namespace
} // namespace olv
