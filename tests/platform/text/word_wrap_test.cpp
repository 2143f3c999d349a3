/*
 * Checks line breaking in two ways: wrapText() with one unit a character, and the real text engine
 * laying out recipe titles in the serif font. Each row of the table chooses its way of measuring,
 * its width and whether the German hyphenation patterns are wanted, and one parameterized test
 * runs them all. A separate test covers a dictionary file that does not exist.
 */
#include "platform/text/word_wrap.h"

#include "platform/files/files.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/testing/temp_dir.h"
#include "platform/text/hyphenation.h"
#include "platform/text/sdl_text_engine.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

// One unit per character (UTF-8 continuation bytes do not count).
float charCount(std::string_view s)
{
    float n = 0.0f;
    for (char c : s) {
        // Continuation bytes have the form 10xxxxxx, so the two bytes of an Ä add 1 in total.
        n += (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0.0f : 1.0f;
    }
    return n;
}

using Lines = std::vector<std::string>;

// How a case measures: one unit a character, or as the phone's recipe page lays out
// its title (the serif at 24 in the 210 units beside the planner icon).
enum class Measure { characters, recipeTitle };
constexpr float recipeTitleWidth = 210.0f;

struct WrapCase {
    const char* name;
    const char* text;
    // 0 means no limit: only newlines break the text.
    float width;
    // The blank at which a line broke belongs to neither line. Each newline starts another line,
    // so ab, two newlines, cd and a final newline give four lines, the last one empty.
    Lines expected;
    bool hyphenate = false; // with the German patterns of the resource folder
    Measure measure = Measure::characters;
};

// How a case names itself in test lists and failures.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << '"' << c.text << "\" at width " << c.width; }

class WordWrap : public ::testing::TestWithParam<WrapCase> {
protected:
    SdlLibraries libraries{false};
    TempDir documents;
    DiskFiles files{test::resourceDir(), documents.path()};
};

TEST_P(WordWrap, BreaksAsExpected)
{
    const WrapCase& c = GetParam();
    if (c.measure == Measure::recipeTitle) {
        // The engine does the wrapping itself and gets only the style, the text and the width, so
        // c.hyphenate plays no part in this branch.
        const SdlTextEngine engine(files, 0.5f);
        EXPECT_EQ(engine.layout({"KelvoSerifOffice", 24.0f}, c.text, c.width).lines, c.expected);
        return;
    }
    const Hyphenation& german = sharedHyphenation(test::resourceDir() / "hyphen/hyph_de_DE.dic");
    // A null pointer turns hyphenation off.
    EXPECT_EQ(wrapText(c.text, c.width, charCount, c.hyphenate ? &german : nullptr), c.expected);
}

// A line may reach the width exactly. The rest of a cut word shares its line with the next word:
// el cd is 5 units. An added hyphen counts too, so Lebensmittel- fills 13. Some breaks come
// earlier than the width demands: Guten Appetit fits in 13, but Appetit moves down to stay with
// its mark; Reste, z. fits in 9, but z. B. stays together; Dazu 1,5 fits in 9, but the number goes
// with kg.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordWrap,
    ::testing::Values(
        WrapCase{"noWidthKeepsTheLine", "eins zwei drei", 0.0f, {"eins zwei drei"}},
        WrapCase{"noWidthStillBreaksAtNewlines", "eins\nzwei", 0.0f, {"eins", "zwei"}},
        WrapCase{"wordsFillLinesUpToTheWidth", "eins zwei drei vier", 9.0f, {"eins zwei", "drei vier"}},
        WrapCase{"aLineOneUnitTooWideBreaks", "eins zwei drei", 8.0f, {"eins", "zwei", "drei"}},
        WrapCase{"newlineStartsAParagraph", "ab cd\nef", 10.0f, {"ab cd", "ef"}},
        WrapCase{"emptyLinesStay", "ab\n\ncd\n", 10.0f, {"ab", "", "cd", ""}},
        WrapCase{"emptyTextIsOneEmptyLine", "", 10.0f, {""}},
        WrapCase{"overlongWordBreaksBetweenCharacters", "ab Lebensmittel cd", 5.0f, {"ab", "Leben", "smitt", "el cd"}},
        WrapCase{"umlautsCountAsOneCharacter", "Äpfel Öl", 5.0f, {"Äpfel", "Öl"}},
        WrapCase{"overlongWordKeepsUtf8Whole", "äöüäöü", 4.0f, {"äöüä", "öü"}},
        WrapCase{"recipeTitleBreaksAfterItsHyphen", "Würstchen-Gulaschsuppe mit Kartoffeln", recipeTitleWidth,
                 {"Würstchen-", "Gulaschsuppe mit", "Kartoffeln"}, true, Measure::recipeTitle},
        WrapCase{"recipeTitleKeepsTheLastWordWhole", "Ananas-Kokos-Smoothie", recipeTitleWidth,
                 {"Ananas-Kokos-", "Smoothie"}, true, Measure::recipeTitle},
        WrapCase{"breaksAfterHyphensAndSlashes", "Öl/Fett-Mischung", 8.0f, {"Öl/Fett-", "Mischung"}},
        WrapCase{"longCompoundIsHyphenated", "Lebensmittelverschwendung", 13.0f, {"Lebensmittel-", "verschwendung"},
                 true},
        WrapCase{"hyphenationFillsEachLine", "Gegen Lebensmittelverschwendung", 10.0f,
                 {"Gegen", "Lebensmit-", "telver-", "schwendung"}, true},
        WrapCase{"hyphenationKnowsUmlautsAndEszett", "Süßkartoffelgerichte", 13.0f, {"Süßkartoffel-", "gerichte"},
                 true},
        WrapCase{"hyphenationLooksPastQuotes", "\u201ELebensmittelverschwendung\u201C", 14.0f,
                 {"\u201ELebensmittel-", "verschwendung\u201C"}, true},
        WrapCase{"hyphenationKnowsCapitals", "KARTOFFELSUPPE", 10.0f, {"KARTOFFEL-", "SUPPE"}, true},
        WrapCase{"noBreakBeforePunctuation", "Guten Appetit !", 13.0f, {"Guten", "Appetit !"}},
        WrapCase{"abbreviationStaysWhole", "Reste, z. B. Brot", 9.0f, {"Reste,", "z. B.", "Brot"}},
        WrapCase{"numberStaysWithItsUnit", "Dazu 1,5 kg Mehl", 9.0f, {"Dazu", "1,5 kg", "Mehl"}},
        WrapCase{"invalidUtf8BecomesReplacementCharacters", "Brot\xC3 und\xFF", 0.0f,
                 {"Brot\xEF\xBF\xBD und\xEF\xBF\xBD"}},
        WrapCase{"anUnfinishedCharacterSwallowsNoSpace", "ab\xE2\x82 cd ef", 5.0f, {"ab\xEF\xBF\xBD", "cd ef"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Hyphenation, AMissingDictionaryIsSaidOnceAndGivesNoPoints)
{
    // Built before the capture starts, so the message found below must come from a lookup and not
    // from the constructor.
    const Hyphenation missing(test::resourceDir() / "hyphen/no-such.dic");
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(missing.points("Lebensmittel").empty());
    EXPECT_TRUE(missing.points("Kartoffel").empty());
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("no-such.dic"), std::string::npos);
    // Equal first and last positions show that the second lookup added no further message.
    EXPECT_EQ(said.find("no-such.dic"), said.rfind("no-such.dic"));
}

} // namespace
} // namespace olv
