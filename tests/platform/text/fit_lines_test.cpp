/*
 * Checks the shortening of already wrapped lines to a number of lines and a width, with three dots
 * marking the cut. Each row of the table gives the full text, its wrapped lines and the limits,
 * and one parameterized test compares the outcome. Widths are counted in characters, so the dots
 * take 3 units.
 */
#include "platform/text/fit_lines.h"
#include "platform/text/utf8.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

// One unit per character.
float charCount(std::string_view s) { return static_cast<float>(utf8Characters(s).size()); }

using Lines = std::vector<std::string>;

struct FitCase {
    const char* name;
    const char* text;
    Lines wrapped;
    // 0 means no limit, so every wrapped line stays.
    std::size_t maxLines;
    // 0 means that nothing is shortened to a width; the mark is still added when lines are
    // dropped.
    float width;
    Lines expected;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class FitLines : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitLines, KeepsWhatFitsAndMarksTheCut)
{
    const FitCase& c = GetParam();
    EXPECT_EQ(fitLines(c.text, c.wrapped, c.maxLines, c.width, charCount), c.expected);
}

// In theMarkTakesRoomFromTheLast, 6 units less 3 for the dots leave zwe of zweite. A blank or
// break hyphen right before the dots goes even where it would fit: Birnen- and the dots make
// exactly 10, yet the hyphen is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitLines,
    ::testing::Values(
        FitCase{"allLinesFit", "eins zwei", {"eins", "zwei"}, 2, 5.0f, {"eins", "zwei"}},
        FitCase{"noLimitKeepsAll", "eins zwei", {"eins", "zwei"}, 0, 5.0f, {"eins", "zwei"}},
        FitCase{"droppedLinesMarkTheLast", "eins zwei drei", {"eins", "zwei", "drei"}, 2, 7.0f, {"eins", "zwei..."}},
        FitCase{"theMarkTakesRoomFromTheLast", "eins zweite drei", {"eins", "zweite", "drei"}, 2, 6.0f,
                {"eins", "zwe..."}},
        FitCase{"oneLineTakesTheWholeText", "Kartoffel mit Quark", {"Kartoffel", "mit Quark"}, 1, 12.0f,
                {"Kartoffel..."}},
        FitCase{"oneLineCutInsideAWord", "Kartoffelsalat mit Ei", {"Kartoffelsalat", "mit Ei"}, 1, 10.0f,
                {"Kartoff..."}},
        FitCase{"aBlankBeforeTheMarkGoes", "ab cd ef", {"ab cd ef"}, 1, 6.0f, {"ab..."}},
        FitCase{"aBreakHyphenBeforeTheMarkGoes", "Apfel-Birnen-Mus", {"Apfel-", "Birnen-", "Mus"}, 2, 10.0f,
                {"Apfel-", "Birnen..."}},
        FitCase{"umlautsCountAsOneCharacter", "Süßspeisenkörbchen", {"Süßspeisenkörbchen"}, 1, 8.0f, {"Süßsp..."}},
        FitCase{"tooNarrowForAnyCharacter", "Brot", {"Brot"}, 1, 2.0f, {"..."}},
        FitCase{"aLineBreakKeepsItsFirstLine", "eins\nzwei", {"eins", "zwei"}, 1, 20.0f, {"eins..."}},
        FitCase{"noWidthOnlyMarksDroppedLines", "eins\nzwei", {"eins", "zwei"}, 1, 0.0f, {"eins..."}},
        FitCase{"noLines", "", {}, 1, 5.0f, {}}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(Ellipsize, ShortensToTheWidthWithTheMark)
{
    // ellipsize() adds the mark even to a text that fits; at width 7 below, four characters remain
    // beside it.
    EXPECT_EQ(ellipsize("Rührei", 20.0f, charCount), "Rührei...");
    EXPECT_EQ(ellipsize("Rührei", 7.0f, charCount), "Rühr...");
    EXPECT_EQ(ellipsize("", 7.0f, charCount), "...");
}

} // namespace
} // namespace olv
