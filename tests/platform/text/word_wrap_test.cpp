#include "platform/text/word_wrap.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

// One unit per character (UTF-8 continuation bytes do not count).
float charCount(std::string_view s)
{
    float n = 0.0f;
    for (char c : s) {
        n += (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0.0f : 1.0f;
    }
    return n;
}

using Lines = std::vector<std::string>;

struct WrapCase {
    const char* name;
    const char* text;
    float width;
    Lines expected;
};

// How a case names itself in test lists and failures.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << '"' << c.text << "\" at width " << c.width; }

class WordWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WordWrap, BreaksAsExpected)
{
    const WrapCase& c = GetParam();
    EXPECT_EQ(wrapText(c.text, c.width, charCount), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordWrap,
    ::testing::Values(WrapCase{"noWidthKeepsTheLine", "eins zwei drei", 0.0f, {"eins zwei drei"}},
                      WrapCase{"noWidthStillBreaksAtNewlines", "eins\nzwei", 0.0f, {"eins", "zwei"}},
                      WrapCase{"wordsFillLinesUpToTheWidth", "eins zwei drei vier", 9.0f, {"eins zwei", "drei vier"}},
                      WrapCase{"aLineOneUnitTooWideBreaks", "eins zwei drei", 8.0f, {"eins", "zwei", "drei"}},
                      WrapCase{"newlineStartsAParagraph", "ab cd\nef", 10.0f, {"ab cd", "ef"}},
                      WrapCase{"emptyLinesStay", "ab\n\ncd\n", 10.0f, {"ab", "", "cd", ""}},
                      WrapCase{"emptyTextIsOneEmptyLine", "", 10.0f, {""}},
                      WrapCase{"overlongWordBreaksBetweenCharacters", "ab Lebensmittel cd", 5.0f,
                               {"ab", "Leben", "smitt", "el cd"}},
                      WrapCase{"umlautsCountAsOneCharacter", "Äpfel Öl", 5.0f, {"Äpfel", "Öl"}},
                      WrapCase{"overlongWordKeepsUtf8Whole", "äöüäöü", 4.0f, {"äöüä", "öü"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace olv
