/*
 * Formats the recipe page's texts from plain arguments, with no database or navigation state
 * involved.
 */
#include "recipe/recipe_page_text.h"

#include <array>
#include <charconv>
#include <utility>

namespace olv {

std::string categoryLineText(std::string_view category, std::string_view category2, bool fresh)
{
    // Without this table "Getränk" would show as "GETRäNK". Titles are compared byte for byte, so
    // the spelling here must match the stored one exactly.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> spelledOut{{
        {"Frühstück", "FRÜHSTÜCK"},
        {"Getränk", "GETRÄNK"},
        {"Süßspeise", "SÜSSSPEISE"},
    }};
    std::string line(category2);
    for (const auto& [title, shown] : spelledOut) {
        if (category == title) {
            line = shown;
        }
    }
    return fresh ? line + "  (neu)" : line;
}

std::string portionsLineText(std::int64_t portions)
{
    // 0 takes the singular too: "für 0 Portion".
    return "für " + std::to_string(portions) + (portions <= 1 ? " Portion" : " Portionen");
}

std::string stepLineText(std::size_t number, std::string_view text)
{
    return std::string(number < 10 ? 5 : 7, ' ') + std::string(text);
}

std::optional<std::int64_t> lexiconLinkID(std::string_view lexid)
{
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(lexid.data(), lexid.data() + lexid.size(), id);
    // from_chars stops at the first character that is no digit, so "12a" yields 12 without an
    // error; only the comparison of the end pointer rejects it.
    if (lexid.empty() || error != std::errc{} || end != lexid.data() + lexid.size() || id == 0 || id == 51) {
        return std::nullopt;
    }
    return id;
}

} // namespace olv
