#pragma once

#include <optional>
#include <string_view>

namespace olv {

// The font names the design tokens use, mapped to font files of the resource folder.
// The sans family is Roboto; the serif family is Liberation Serif, narrow enough for
// the claim's longest line in its phone layouts (Noto Serif runs about 15 % wider).
std::optional<std::string_view> fontFileFor(std::string_view fontName);

// What serves a name that is not registered: the regular sans.
inline constexpr std::string_view fallbackFontName = "KelvoSansOffice";

} // namespace olv
