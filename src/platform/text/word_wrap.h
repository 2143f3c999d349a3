#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace olv {

class Hyphenation;

// Breaks a text into lines: at every line feed, and with a wrap width above 0 also
// where the Unicode line-breaking rules allow (after a space, a hyphen or a slash)
// so that no line is wider than the width (`measure` gives a string's width). A
// word wider than the width on its own is split at its hyphenation points with a
// hyphen added (when `hyphenation` is given), else between characters. Spaces and
// line ends at a break are dropped. Invalid UTF-8 is laid out as U+FFFD.
std::vector<std::string> wrapText(std::string_view text, float wrapWidth,
                                  const std::function<float(std::string_view)>& measure,
                                  const Hyphenation* hyphenation = nullptr);

} // namespace olv
