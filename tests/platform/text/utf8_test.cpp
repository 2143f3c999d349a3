/*
 * Checks the repair of invalid UTF-8: valid text passes unchanged, and broken parts become
 * replacement characters. A table of inputs and expected outputs feeds one parameterized test.
 */
#include "platform/text/utf8.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

struct RepairCase {
    const char* name;
    std::string text;
    std::string expected;
};

void PrintTo(const RepairCase& c, std::ostream* os) { *os << c.name; }

// U+FFFD, the replacement character, in UTF-8.
constexpr const char* replacement = "\xEF\xBF\xBD";

class ValidUtf8 : public ::testing::TestWithParam<RepairCase> {};

TEST_P(ValidUtf8, ReplacesEachInvalidPartOnce)
{
    EXPECT_EQ(withValidUtf8(GetParam().text), GetParam().expected);
}

// One mark stands for a beginning that could still have become a character, as E2 82 before z, and
// the z itself stays. Otherwise the bytes are marked singly: A0 may not follow ED, so the
// surrogate ED A0 80 gives three marks, and F4 90 80 80 gives four.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValidUtf8,
    ::testing::Values(RepairCase{"validTextStays", "Äpfel, Öl & Süßes \xF0\x9F\x8D\x8E", "Äpfel, Öl & Süßes \xF0\x9F\x8D\x8E"},
                      RepairCase{"loneContinuationByte", "a\x80z", std::string("a") + replacement + "z"},
                      RepairCase{"unfinishedCharacterKeepsTheNextByte", "a\xE2\x82z", std::string("a") + replacement + "z"},
                      RepairCase{"unfinishedAtTheEnd", "a\xF0\x9F\x8D", std::string("a") + replacement},
                      RepairCase{"overlongForm", "\xC0\xAF", std::string(replacement) + replacement},
                      RepairCase{"surrogate", "\xED\xA0\x80", std::string(replacement) + replacement + replacement},
                      RepairCase{"beyondTheLastCodePoint", "\xF4\x90\x80\x80x",
                                 std::string(replacement) + replacement + replacement + replacement + "x"},
                      RepairCase{"invalidByte", "\xFF\xFE", std::string(replacement) + replacement}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace olv
