#pragma once

#include <optional>
#include <string_view>

namespace olv {

// The font names the design tokens use, mapped to font files of the resource folder.
// The sans family is Roboto, the serif family Noto Serif.
std::optional<std::string_view> fontFileFor(std::string_view fontName);

// What serves a name that is not registered: the regular sans.
inline constexpr std::string_view fallbackFontName = "KelvoSansOffice";

} // namespace olv
