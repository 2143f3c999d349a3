#pragma once

#include <string>
#include <string_view>

namespace olv {

// German capitals for headings set in upper case (UTF-8): the umlauts, "ß" as "SS",
// a to z, and the accented vowels á à â é è ê. No other letter changes. An empty
// text gives "kein Text übergeben".
std::string transformStringToUppercase(std::string_view text);

} // namespace olv
