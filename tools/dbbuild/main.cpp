// Builds a recipe database from the SQL sources:
//   dbbuild shipped|newer SOURCE_ROOT OUT
#include "dbbuild/database_sources.h"

#include <iostream>
#include <string_view>

// Exit code 2 means a wrong command line, found before a file is touched; 1 means the build
// failed.
int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: dbbuild shipped|newer SOURCE_ROOT OUT\n";
        return 2;
    }
    const std::string_view kind = argv[1];
    const std::filesystem::path root = argv[2];
    // Both names are checked here because the choice below takes everything other than "shipped"
    // as newer.
    if (kind != "shipped" && kind != "newer") {
        std::cerr << "dbbuild: unknown kind " << kind << '\n';
        return 2;
    }
    const auto steps = kind == "shipped" ? olv::shippedSteps(root) : olv::newerSteps(root);
    const auto outcome = olv::buildDatabaseFile(argv[3], steps);
    if (!outcome.ok) {
        std::cerr << "dbbuild: " << outcome.error << '\n';
        return 1;
    }
    return 0;
}
