#pragma once

#include <span>
#include <string_view>

namespace olv {

// A text file built into the program at build time: its file name and its content.
struct EmbeddedText {
    std::string_view name;
    std::string_view text;
};

// The text of `name` in `texts`; empty when there is none of that name.
constexpr std::string_view findEmbeddedText(std::span<const EmbeddedText> texts, std::string_view name)
{
    for (const EmbeddedText& file : texts) {
        if (file.name == name) {
            return file.text;
        }
    }
    return {};
}

} // namespace olv
