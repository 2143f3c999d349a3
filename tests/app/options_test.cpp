/*
 * Checks how a command line becomes Options or a refusal, and how the resource folder is picked. A
 * parse gives back optional Options beside an error text: good lines must fill the first, wrong
 * ones must leave it empty and give a reason. The folder test goes down the order of choice, from
 * a path given by the caller to a folder beside the program.
 */
#include "app/app_paths.h"
#include "app/options.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

// Takes the words by value, so a braced list at the call builds the vector, which lives until
// parseOptions has returned.
ParsedOptions parse(std::vector<std::string> args) { return parseOptions(args); }

TEST(Options, DefaultsAndEveryFlag)
{
    const ParsedOptions none = parse({});
    ASSERT_TRUE(none.options);
    EXPECT_EQ(none.options->device, "iphone");
    EXPECT_FALSE(none.options->scale); // the window fits the screen
    EXPECT_FALSE(none.options->headless);
    EXPECT_FALSE(none.options->videoInWindow); // the film plays full screen

    const ParsedOptions all = parse({"--device", "android-tablet", "--scale", "1.5", "--simulator", "--resources",
                                     "/r", "--documents", "/d", "--update-url", "https://example.org", "--headless",
                                     "--screenshot", "a.png", "--after", "8000", "--date", "2026-02-28", "--seed",
                                     "42", "--video", "window"});
    ASSERT_TRUE(all.options) << all.error;
    const Options& o = *all.options;
    EXPECT_EQ(o.device, "android-tablet");
    EXPECT_EQ(o.scale, 1.5f);
    EXPECT_TRUE(o.simulator);
    EXPECT_EQ(o.resources, std::filesystem::path("/r"));
    EXPECT_EQ(o.documents, std::filesystem::path("/d"));
    EXPECT_EQ(o.updateUrl, "https://example.org");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.screenshot, std::filesystem::path("a.png"));
    EXPECT_EQ(o.afterMs, 8000);
    EXPECT_EQ(o.date, (LocalDate{2026, 2, 28}));
    EXPECT_EQ(o.seed, 42u);
    EXPECT_TRUE(o.videoInWindow);
    EXPECT_FALSE(parse({"--video", "fullscreen"}).options->videoInWindow);
    EXPECT_TRUE(parse({"--help"}).options->help);
}

TEST(Options, WrongCommandLinesAreRefusedWithAReason)
{
    // The row with -5 also passes --headless and --screenshot, so that the negative time is what
    // remains to be refused.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--device", "android"},
             {"--device"},
             {"--scale", "0"},
             {"--scale", "5"},
             {"--scale", "zwei"},
             {"--date", "2026-02-30"},
             {"--date", "14.03.2026"},
             {"--seed", "-1"},
             {"--after", "-5", "--headless", "--screenshot", "a.png"},
             {"--script", "tour.txt"},
             {"--headless", "--script", "t.txt", "--screenshot", "a.png"},
             {"--headless", "--after", "100"},
             {"--fullscreen"},
             {"--video", "tv"}}) {
        const ParsedOptions parsed = parse(args);
        // The message reads args[0], so a new row needs at least one word.
        EXPECT_FALSE(parsed.options) << args[0];
        EXPECT_FALSE(parsed.error.empty());
    }
}

TEST(AppPaths, ResourceFolderChoice)
{
    // The temporary folder stands for a folder that exists on the machine running the test.
    const std::filesystem::path existing = std::filesystem::temp_directory_path();
    EXPECT_EQ(resourceDirFor(std::filesystem::path("/given"), existing, "/bin"), "/given");
    EXPECT_EQ(resourceDirFor(std::nullopt, existing, "/bin"), existing);
    // A second path that does not exist, or is empty, falls through to "resources" below the
    // third.
    EXPECT_EQ(resourceDirFor(std::nullopt, "/no/such/dir", "/opt/olv"), "/opt/olv/resources");
    EXPECT_EQ(resourceDirFor(std::nullopt, "", "/opt/olv"), "/opt/olv/resources");
}

} // namespace
} // namespace olv
