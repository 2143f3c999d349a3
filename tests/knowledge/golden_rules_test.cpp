// The built-in golden rules.

#include "knowledge/golden_rules.h"
#include "knowledge/knowledge_text.h"
#include "shell/text/uppercase.h"

#include <gtest/gtest.h>

#include <array>

namespace olv {
namespace {

// Checks the content built into the app itself, so a change to a rule's name or the length of its
// text can fail here.
TEST(GoldenRules, TenRulesWithTheirNamesAndTexts)
{
    const GoldenRules& read = goldenRules();
    EXPECT_TRUE(read.faults.empty()) << ::testing::PrintToString(read.faults);
    // In the order of the rule numbers, which start at 1: rule n has its name at index n - 1.
    const std::array<const char*, 10> names{"Einkaufszettel benutzen", "Zeit nehmen", "Packungsgröße beachten",
                                            "Bewusst auswählen",       "Richtig kühlen", "Gut lagern",
                                            "Haltbarkeit beachten",    "Regelmäßig kontrollieren",
                                            "Maßvoll bestellen",       "Reste verwerten"};
    ASSERT_EQ(read.rules.size(), 10u);
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const GoldenRule* rule = read.find(n);
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->name, names[static_cast<std::size_t>(n - 1)]);
        EXPECT_EQ(rule->listTitle, transformStringToUppercase(rule->name));
        EXPECT_GE(test::characterCount(rule->text), 198u);
        EXPECT_LE(test::characterCount(rule->text), 714u);
        // The text must be one plain run without line breaks, tabs or angle brackets.
        EXPECT_EQ(rule->text.find_first_of("\n\r\t<>"), std::string::npos);
    }
    // Written out in full because the loop uses the app's own uppercase function for its
    // expectation; this pins that "ß" becomes "SS".
    EXPECT_EQ(read.find(3)->listTitle, "PACKUNGSGRÖSSE BEACHTEN");
}

} // namespace
} // namespace olv
