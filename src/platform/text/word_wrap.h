#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace olv {

// Breaks a text into lines: at every '\n', and with a wrap width above 0 also
// between words so that no line is wider than the width (`measure` gives a
// string's width). A word wider than the width on its own is broken between
// characters. The space at a break is dropped.
std::vector<std::string> wrapText(std::string_view text, float wrapWidth,
                                  const std::function<float(std::string_view)>& measure);

} // namespace olv
