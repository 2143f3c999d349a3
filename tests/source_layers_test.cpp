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

struct Include {
    std::string file; // below src/
    int line = 0;
    std::string target;
};

// Every quoted include of the .h and .cpp files under src/`folder`; `files` counts the files read.
std::vector<Include> includesUnder(const std::string& folder, int& files)
{
    const fs::path src = fs::path(OLV_SOURCE_DIR) / "src";
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src / folder)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) {
            continue;
        }
        ++files;
        const std::string file = fs::relative(entry.path(), src).generic_string();
        std::ifstream in(entry.path());
        EXPECT_TRUE(in) << "cannot read " << file;
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (std::regex_search(line, m, include)) {
                found.push_back({file, number, m[1].str()});
            }
        }
    }
    return found;
}

std::string where(const Include& i)
{
    return "src/" + i.file + ":" + std::to_string(i.line) + ": " + i.target;
}

TEST(SourceLayers, EveryIncludeUnderSrcKeepsToTheTable)
{
    int files = 0;
    const std::vector<Include> includes = includesUnder("", files);
    EXPECT_GT(files, 100); // the walk found the sources
    for (const Include& i : includes) {
        if (!includeAllowed(layerOf(i.file), layerOf(i.target))) {
            ADD_FAILURE() << "include across layers: " << where(i);
        }
    }
}

// The database and the update know nothing of the navigation state; the start-up
// links them to it.
TEST(SourceLayers, TheDatabaseAndTheUpdateIncludeNoNavigationHeader)
{
    for (const char* folder : {"shell/database", "shell/update"}) {
        int files = 0;
        const std::vector<Include> includes = includesUnder(folder, files);
        EXPECT_GT(files, 5) << folder;
        for (const Include& i : includes) {
            if (i.target.starts_with("shell/navigation/")) {
                ADD_FAILURE() << "the navigation included: " << where(i);
            }
        }
    }
}

} // namespace
} // namespace olv
