#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace olv {

// The category line: SQL upper case of the title, but the three titles whose
// umlauts or "ß" it cannot spell are written out; a fresh recipe adds "  (neu)".
std::string categoryLineText(std::string_view category, std::string_view category2, bool fresh);

// "für 1 Portion", "für 4 Portionen".
std::string portionsLineText(std::int64_t portions);

// A step's text behind its number: five blanks for steps 1 to 9, seven from 10 on.
std::string stepLineText(std::size_t number, std::string_view text);

// The lexicon entry an ingredient links to: none for an empty, missing, 0 or 51
// entry, or one that is no whole number.
std::optional<std::int64_t> lexiconLinkID(std::string_view lexid);

} // namespace olv
