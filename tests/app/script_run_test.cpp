/*
 * Runs the built olvapp as a child process through the shell and judges it by exit code, printed
 * text and the files it leaves. A test prepares a script or flags, starts the program with
 * runOlvapp or runCommand, and searches the captured output. The expected exit codes are 0 for
 * success, 1 for a failed script and 2 for a wrong flag. Other tests hold the help text against
 * the README and list the linked libraries.
 */
#include "app/options.h"
#include "platform/testing/temp_dir.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace olv {
namespace {

struct ProcessRun {
    // Stays -1 when no shell could be started or the command did not exit normally, so it equals
    // no real exit code.
    int status = -1;
    std::string output;
};

// Runs a shell command; stdout and stderr together.
ProcessRun runCommand(const std::string& command)
{
    ProcessRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 512> buffer{};
    // Takes at most 511 characters a turn; longer lines arrive in pieces and are joined. Reading
    // to the end before pclose keeps the child from blocking on a full pipe.
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        run.output += buffer.data();
    }
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// Runs the built olvapp with arguments.
ProcessRun runOlvapp(const std::string& args)
{
    // The shell splits args, so paths inside it must not hold spaces.
    return runCommand((test::binaryDir() / "olvapp").string() + " " + args + " 2>&1");
}

TEST(OlvappBinary, RunsAScriptHeadless)
{
    TempDir dir;
    const auto script = dir.path() / "tour.txt";
    const auto shot = dir.path() / "screen.png";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the program starts.
    std::ofstream(script) << "wait 400\nexpect Du kannst das ändern.\nwait 7200\nexpect-not Du kannst das ändern.\n"
                             "expect Krumlo Rezepte\ndump\nshot "
                          << shot.string() << "\n";
    const ProcessRun ok = runOlvapp("--headless --device ipad --script " + script.string());
    EXPECT_EQ(ok.status, 0) << ok.output;
    EXPECT_NE(ok.output.find(" Krumlo Rezepte\n"), std::string::npos) << ok.output;
    EXPECT_TRUE(std::filesystem::exists(shot));

    // Opening the same path again empties the file, which leaves a one-line script that must fail.
    std::ofstream(script) << "expect Rezepte\n";
    const ProcessRun failed = runOlvapp("--headless --script " + script.string());
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.output.find("script line 1: expect Rezepte"), std::string::npos) << failed.output;
    EXPECT_NE(failed.output.find("Jedes achte Lebensmittel,"), std::string::npos) << failed.output;
}

TEST(OlvappBinary, ScreenshotShortFormAndFlagErrors)
{
    TempDir dir;
    for (const auto& [name, magic] : {std::pair{"after.png", "\x89PNG"}, std::pair{"after.bmp", "BM"}}) {
        const auto shot = dir.path() / name;
        const ProcessRun ok = runOlvapp("--headless --screenshot " + shot.string() + " --after 500");
        EXPECT_EQ(ok.status, 0) << ok.output;
        // Four zero bytes remain if the screenshot is missing, so the comparison fails instead of
        // passing by chance.
        std::string start(4, '\0');
        std::ifstream(shot, std::ios::binary).read(start.data(), 4);
        // Cuts the start to the signature's length: four bytes for PNG, two for BMP.
        EXPECT_EQ(start.substr(0, std::string(magic).size()), magic) << name;
    }

    const ProcessRun wrong = runOlvapp("--device toaster");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(wrong.output.find("toaster"), std::string::npos);
}

// The script commands of the README's table (the first word of each `command`).
std::vector<std::string> readmeScriptCommands()
{
    std::ifstream readme(std::filesystem::path(OLV_SOURCE_DIR) / "README.md");
    std::vector<std::string> commands;
    bool inTable = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.starts_with("| command |")) {
            inTable = true;
        } else if (inTable && !line.starts_with("|")) {
            break;
        } else if (inTable) {
            // Looks at the first cell only, where ticks must come in pairs. In a row "| `wait ms`
            // | ..." the tick is at 2, "wait ms" is cut out and "wait" is kept; the step then
            // jumps past the closing tick.
            for (std::size_t at = line.find('`'); at != std::string::npos && at < line.find(" | ");
                 at = line.find('`', line.find('`', at + 1) + 1)) {
                const std::string quoted = line.substr(at + 1, line.find('`', at + 1) - at - 1);
                commands.push_back(quoted.substr(0, quoted.find(' ')));
            }
        }
    }
    return commands;
}

// On a terminal without a display or a runtime folder, --help prints its text and
// nothing else, and names every script command the README does.
TEST(OlvappBinary, HelpListsTheFlagsAndEveryScriptCommandAndNothingElse)
{
    const ProcessRun help = runCommand("env -u XDG_RUNTIME_DIR -u DISPLAY -u WAYLAND_DISPLAY " +
                                       (test::binaryDir() / "olvapp").string() + " --help 2>&1");
    EXPECT_EQ(help.status, 0);
    // An exact match: a single warning on stderr would fail it.
    EXPECT_EQ(help.output, helpText());
    ASSERT_FALSE(help.output.empty());
    EXPECT_EQ(help.output.back(), '\n');
    const std::vector<std::string> commands = readmeScriptCommands();
    // Without this, an unreadable README would give an empty list and the loop below would check
    // nothing.
    EXPECT_GE(commands.size(), 20u);
    const std::string listed = help.output.substr(help.output.find("Script commands"));
    for (const std::string& command : commands) {
        // The space in front and the space or line end behind keep "expect-not" from counting as
        // "expect".
        const bool named = listed.find(" " + command + " ") != std::string::npos ||
                           listed.find(" " + command + "\n") != std::string::npos;
        EXPECT_TRUE(named) << command;
    }
}

// The film's player and the downloads open their libraries when first used: the
// start loads neither.
TEST(OlvappBinary, LoadsNeitherLibmpvNorLibcurlAtTheStart)
{
    const ProcessRun ldd = runCommand("ldd " + (test::binaryDir() / "olvapp").string() + " 2>&1");
    ASSERT_EQ(ldd.status, 0) << ldd.output;
    // Shows that ldd printed a real list, so the two absences below mean something.
    EXPECT_NE(ldd.output.find("libSDL2"), std::string::npos) << ldd.output;
    EXPECT_EQ(ldd.output.find("libmpv"), std::string::npos) << ldd.output;
    EXPECT_EQ(ldd.output.find("libcurl"), std::string::npos) << ldd.output;
}

} // namespace
} // namespace olv
