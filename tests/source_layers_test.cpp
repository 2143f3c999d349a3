// Every quoted include under src/ follows the layer table: the platform stands
// alone, the shell builds on the platform, each area on itself, the shell and the
// platform, and the app on everything.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace olv {
namespace {

namespace fs = std::filesystem;

const std::set<std::string> areas{"search", "recipe", "planner", "knowledge", "info"};

// The layer a path below src/ belongs to: its first folder.
std::string layerOf(const std::string& path)
{
    return path.substr(0, path.find('/'));
}

bool includeAllowed(const std::string& from, const std::string& to)
{
    if (from == "app") {
        return to == "app" || to == "shell" || to == "platform" || areas.contains(to);
    }
    if (from == "shell") {
        return to == "shell" || to == "platform";
    }
    if (areas.contains(from)) {
        return to == from || to == "shell" || to == "platform";
    }
    return from == "platform" && to == "platform";
}

TEST(SourceLayers, TheTableAllowsOnlyIncludesDownwardsAndWithinAnArea)
{
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    };
    const Case cases[] = {
        {"platform", "platform", true}, {"platform", "shell", false}, {"shell", "platform", true},
        {"shell", "search", false},     {"search", "search", true},   {"search", "shell", true},
        {"recipe", "platform", true},   {"recipe", "search", false},  {"planner", "knowledge", false},
        {"info", "app", false},         {"app", "info", true},        {"app", "platform", true},
        {"tools", "platform", false},   {"shell", "app", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(includeAllowed(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
    }
}

TEST(SourceLayers, EveryIncludeUnderSrcKeepsToTheTable)
{
    const fs::path src = fs::path(OLV_SOURCE_DIR) / "src";
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    int files = 0;
    std::vector<std::string> faults;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) {
            continue;
        }
        ++files;
        const std::string file = fs::relative(entry.path(), src).generic_string();
        std::ifstream in(entry.path());
        ASSERT_TRUE(in) << "cannot read " << file;
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (std::regex_search(line, m, include) && !includeAllowed(layerOf(file), layerOf(m[1].str()))) {
                faults.push_back("src/" + file + ":" + std::to_string(number) + ": " + m[1].str());
            }
        }
    }
    EXPECT_GT(files, 100); // the walk found the sources
    for (const std::string& fault : faults) {
        ADD_FAILURE() << "include across layers: " << fault;
    }
}

} // namespace
} // namespace olv
