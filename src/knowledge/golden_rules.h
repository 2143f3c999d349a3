#pragma once

#include "platform/files/embedded_text.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace olv {

// One of the ten golden rules against food waste.
struct GoldenRule {
    int number = 0;        // 1 to 10
    std::string listTitle; // the name in capitals, as the rules list shows it
    std::string name;
    std::string text; // one paragraph
};

struct GoldenRules {
    std::vector<GoldenRule> rules; // in the order of the file
    std::vector<std::string> faults;

    // The rule with this number; null when there is none.
    const GoldenRule* find(std::int64_t number) const;
};

inline constexpr std::string_view goldenRulesFile = "rules.tsv";

// Reads the rules from the content files (number, list title, name, text).
GoldenRules readGoldenRules(std::span<const EmbeddedText> files);

// The built-in rules, read once on first use.
const GoldenRules& goldenRules();

} // namespace olv
