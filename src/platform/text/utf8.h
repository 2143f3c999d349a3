#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace olv {

// Positions in UTF-8 text are byte offsets; these keep them on character boundaries.
// A continuation byte (10xxxxxx) never starts a character.
constexpr bool isUtf8Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The boundary before `at` (0 stays 0), and the one after it (the end stays the end).
std::size_t previousCharacterStart(std::string_view text, std::size_t at);
std::size_t nextCharacterStart(std::string_view text, std::size_t at);

// The longest beginning of `text` of at most `maxBytes` bytes that ends on a boundary.
std::string_view cutAtCharacterBoundary(std::string_view text, std::size_t maxBytes);

// The text split into its characters (each one to four bytes).
std::vector<std::string> utf8Characters(std::string_view text);

// The text with every ill-formed byte sequence replaced by U+FFFD, one for each
// maximal invalid part (a lead byte with the continuation bytes that fit it), so
// no byte is swallowed and the result is valid UTF-8.
std::string withValidUtf8(std::string_view text);

} // namespace olv
