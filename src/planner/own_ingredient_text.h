#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace olv {

// The typed text of an own ingredient is at most this many bytes of UTF-8.
inline constexpr std::size_t ingredientTextMaxBytes = 30;

// What the field keeps of a new text t, by the first rule that applies: a leading
// blank empties it; over 30 bytes it is cut at a character boundary; a trailing
// punctuation or symbol character (28 ASCII ones) is dropped. Otherwise t stands.
// ß and the other non-ASCII characters are never dropped: ß ends German words.
std::string filterIngredientText(std::string_view t);

// The letters A to Z in small letters; every other byte as it is (as SQLite's lower()).
std::string lowerAsciiLetters(std::string_view text);

// Without its trailing blanks.
std::string_view trimTrailingBlanks(std::string_view text);

// The word table: the reply of the first trigger that equals the whole text (A to Z
// in any case), else the text itself.
std::string replaceByWordTable(std::string_view text);

} // namespace olv
