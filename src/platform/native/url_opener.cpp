/*
 * Screens an address by its bytes and its prefix before it may go to the system; nothing is parsed
 * or opened here.
 */
#include "platform/native/url_opener.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace olv {

namespace {

std::string lowerAscii(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

} // namespace

bool isOpenableAddress(std::string_view address)
{
    const bool control = std::any_of(address.begin(), address.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
    if (control) {
        return false;
    }
    const std::string lower = lowerAscii(address.substr(0, 8));
    constexpr std::array<std::string_view, 4> prefixes{"https://", "http://", "mailto:", "itms://"};
    return std::any_of(prefixes.begin(), prefixes.end(), [&](std::string_view p) {
        // The size test refuses a bare prefix: "mailto:" fails, "mailto:a" passes.
        return lower.starts_with(p) && address.size() > p.size();
    });
}

} // namespace olv
