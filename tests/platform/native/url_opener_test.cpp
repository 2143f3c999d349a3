/*
 * Covers which addresses may be opened, and what two openers do with them. The recorder keeps a
 * list of accepted addresses, while the system opener starts a real program. For the latter a
 * small shell script stands in for the program and writes down the arguments it got.
 */
#include "platform/native/recording_url_opener.h"
#include "platform/native/system_url_opener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace olv {
namespace {

TEST(UrlOpener, OnlyWebMailAndStoreAddressesAreOpenable)
{
    struct Case {
        const char* address;
        bool openable;
    };
    const Case cases[] = {
        {"https://www.example.org/praktische-helfer/", true},
        {"HTTP://example.org", true},
        {"mailto:info@example.org", true},
        {"itms://itunes.apple.com/de/app/krumlo/id0000000000?mt=8", true},
        {"itms://", false},
        {"itms-services://?action=download", false},
        {"https://", false},
        {"--help", false},
        {"-x https://example.org", false},
        {"/etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/\nsecond", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isOpenableAddress(c.address), c.openable) << c.address;
    }
}

TEST(UrlOpener, TheRecorderKeepsEveryAddressItWouldOpen)
{
    RecordingUrlOpener opener;
    EXPECT_TRUE(opener.open("https://example.org/a"));
    EXPECT_FALSE(opener.open("file:///x"));
    EXPECT_TRUE(opener.open("mailto:a@example.org"));
    EXPECT_EQ(opener.opened(), (std::vector<std::string>{"https://example.org/a", "mailto:a@example.org"}));
}

// The system opener starts its program directly: an address full of shell
// characters arrives as exactly one argument, and nothing of it is run.
TEST(UrlOpener, TheSystemOpenerPassesTheAddressAsOneArgumentWithoutAShell)
{
    // The process id keeps test processes running side by side out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("olv-opener-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto script = dir / "fake-xdg-open";
    const auto out = dir / "args.txt";
    const auto marker = dir / "ran";
    {
        std::ofstream s(script);
        // The script writes to a temporary name and then renames it, so once args.txt exists it is
        // complete and the waiting loop cannot read half of it.
        s << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".tmp' && mv '" << out.string()
          << ".tmp' '" << out.string() << "'\n";
    }
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    // If a shell evaluated this address, the touch would create the marker file; its absence shows
    // the text was passed on as it is.
    const std::string address = "https://example.org/a b?x=1&y=$(touch " + marker.string() + ");`id`";
    {
        SystemUrlOpener opener(script.string());
        ASSERT_TRUE(opener.open(address));
        // The program runs in a process of its own, so its output is awaited for about 5 seconds
        // at most (500 × 10 ms).
        for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    std::ifstream in(out);
    std::stringstream got;
    got << in.rdbuf();
    // The first line is the script's argument count, the second its first argument.
    EXPECT_EQ(got.str(), "1\n" + address + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
    EXPECT_FALSE(SystemUrlOpener(script.string()).open("--version"));
    std::filesystem::remove_all(dir);
}

TEST(UrlOpener, AMissingProgramIsReportedNotThrown)
{
    SystemUrlOpener opener("/nonexistent/olv-no-such-opener");
    EXPECT_FALSE(opener.open("https://example.org"));
}

} // namespace
} // namespace olv
