#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace olv {

// Where a line may end, by the Unicode line-breaking rules: after a space, after a
// hyphen or slash, never before punctuation, and always after a line feed. On top
// of them a space between a number and what follows it ("1,5 kg") and the spaces of
// an abbreviation of single letters ("z. B.") never break.
enum class LineBreak { none, allowed, mandatory };

// One entry per byte of `text` (valid UTF-8): the kind of break after that byte;
// bytes inside a character have `none`. The last byte is always `mandatory`;
// an empty text has no entries.
std::vector<LineBreak> lineBreaks(std::string_view text);

} // namespace olv
