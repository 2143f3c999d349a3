#pragma once

#include <string>
#include <string_view>

namespace olv {

// A page of a website: the base address and a path joined by exactly one "/"
// ("https://a.example/" + "/b/" gives "https://a.example/b/").
std::string webPage(std::string_view base, std::string_view path);

// The host of an address as a person reads it: without the scheme and without a
// trailing "/" ("https://www.a.example/" gives "www.a.example").
std::string webHost(std::string_view address);

} // namespace olv
