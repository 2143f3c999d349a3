#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace olv {

// The file to load for an image at a screen scale factor (device pixels per content
// unit): the variant of the largest threshold the factor reaches whose file exists
// ("@15" from 1.1, "@20" from 1.5, "@30" from 2.1, "@33" from 3.1, "@40" from 3.5,
// "@50" from 4.1; the suffix goes before the extension), else the plain file.
std::string imageVariantFile(std::string_view file, double scaleFactor,
                             const std::function<bool(const std::string&)>& fileExists);

} // namespace olv
