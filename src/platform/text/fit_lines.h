#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace olv {

// The mark that ends a text cut short to fit its box.
inline constexpr std::string_view ellipsisMark = "...";

// The longest beginning of `line` that, with "..." after it, is at most `width`
// wide (`measure` gives a string's width); blanks and a break hyphen before the
// mark are dropped. Just "..." when not even one character fits.
std::string ellipsize(std::string_view line, float width, const std::function<float(std::string_view)>& measure);

// Keeps at most `maxLines` of the wrapped lines of `text` (0: all). When lines are
// dropped, or the last kept line is wider than `width`, the last kept line ends in
// "..." within `width`; one line left from an unbroken text takes as much of the
// whole text as fits.
std::vector<std::string> fitLines(std::string_view text, std::vector<std::string> lines, std::size_t maxLines,
                                  float width, const std::function<float(std::string_view)>& measure);

} // namespace olv
