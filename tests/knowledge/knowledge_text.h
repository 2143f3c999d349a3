#pragma once

#include <cstddef>
#include <string_view>

namespace olv::test {

// The number of characters (code points) of a UTF-8 text.
inline std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

} // namespace olv::test
