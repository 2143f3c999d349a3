#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace olv {

// List rows show titles and descriptions shortened to a number of characters, as
// the database's substr and length count them: UTF-8 characters, not bytes.

// The number of characters of a UTF-8 text.
std::size_t countCharacters(std::string_view text);

// The first `count` characters of a UTF-8 text (all of it when it is shorter).
std::string firstCharacters(std::string_view text, std::size_t count);

// A list title: up to `cutLength` characters it is shown whole; a longer one (its
// full length is `nchars`) is cut to `cutLength` characters, then back to its last
// blank, the blank kept, and "..." follows; with no blank in the cut, all of it and
// "...". `title` may be the cut already read from the database or the whole title.
std::string shownListTitle(std::string_view title, std::int64_t nchars, std::size_t cutLength);

// A list description: longer than `cutLength` characters, its first `cutLength`
// characters and "...", even inside a word; otherwise whole.
std::string shownDescription(std::string_view description, std::int64_t nchars, std::size_t cutLength);

} // namespace olv
