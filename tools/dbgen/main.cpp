// Writes a large synthetic recipe database:
//   dbgen OUT [RECIPES [LINES [STEPS_PER_RECIPE]]]
#include "dbgen/synthetic_database.h"

#include <charconv>
#include <iostream>
#include <string_view>

namespace {

constexpr std::string_view usage = "usage: dbgen OUT [RECIPES [LINES [STEPS_PER_RECIPE]]]\n";

bool readCount(std::string_view text, std::int64_t& value)
{
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && value >= 0;
}

} // namespace

int main(int argc, char** argv)
{
    olv::SyntheticDatabaseSize size;
    std::int64_t* fields[] = {&size.recipes, &size.lines, &size.stepsPerRecipe};
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << usage;
        return 0;
    }
    // A first word that looks like a flag is a mistake, not a file to write.
    if (argc < 2 || argc > 5 || argv[1][0] == '-') {
        std::cerr << usage;
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        if (!readCount(argv[i], *fields[i - 2])) {
            std::cerr << "dbgen: not a count (a whole number from 0): " << argv[i] << '\n';
            return 2;
        }
    }
    const auto outcome = olv::generateSyntheticDatabase(argv[1], size);
    if (!outcome.ok) {
        std::cerr << "dbgen: " << outcome.error << '\n';
        return 1;
    }
    return 0;
}
