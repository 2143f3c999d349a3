/*
 * Fixes the expected results of three functions of the update as tables and literal cases. They
 * read a recipe count from the lines of a status file, join a base address with a path, and choose
 * between two configured addresses. No network or file is involved.
 */
#include "shell/update/update_server.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

TEST(ServerRecipeCount, IsTheFirstLineAsADecimalNumber)
{
    using Lines = std::vector<std::string>;
    struct Case {
        std::optional<Lines> lines;
        std::optional<long long> count;
    };
    // Blanks, tabs and a carriage return around the digits are tolerated; a sign, inner space,
    // fraction or other text rejects the line. The row of nines exceeds long long and gives no
    // count instead of a clipped one. An empty first line is not skipped.
    const Case cases[] = {
        {Lines{"110"}, 110},
        {Lines{"  110\r"}, 110},
        {Lines{"\t72 ", "ignored", "lines"}, 72},
        {Lines{"0"}, 0},
        {Lines{"110 Rezepte"}, std::nullopt},
        {Lines{"Rezepte: 110"}, std::nullopt},
        {Lines{"1 10"}, std::nullopt},
        {Lines{"-5"}, std::nullopt},
        {Lines{"+5"}, std::nullopt},
        {Lines{"11.0"}, std::nullopt},
        {Lines{"99999999999999999999999"}, std::nullopt},
        {Lines{""}, std::nullopt},
        {Lines{"   \r"}, std::nullopt},
        {Lines{"", "110"}, std::nullopt},
        {Lines{"<html><body>Internal Server Error</body></html>"}, std::nullopt},
        {Lines{}, std::nullopt},
        {std::nullopt, std::nullopt}, // the file could not be read
    };
    for (const auto& c : cases) {
        // front() is undefined on an empty vector, hence both checks before it.
        SCOPED_TRACE(c.lines && !c.lines->empty() ? c.lines->front() : "no line");
        EXPECT_EQ(serverRecipeCount(c.lines), c.count);
    }
}

TEST(UpdateServerAddress, JoinsTheBaseAndThePath)
{
    EXPECT_EQ(updateServerAddress("https://rezepte.example", "/olvapp-status.txt"),
              "https://rezepte.example/olvapp-status.txt");
    EXPECT_EQ(updateServerAddress("http://127.0.0.1:8000/", "/olvapp-database.sqlite"),
              "http://127.0.0.1:8000/olvapp-database.sqlite");
    // All trailing slashes of the base go, while its own path /app stays.
    EXPECT_EQ(updateServerAddress("https://rezepte.example/app//", "/olvapp-status.txt"),
              "https://rezepte.example/app/olvapp-status.txt");
    // A base with nothing besides slashes gives no address.
    EXPECT_EQ(updateServerAddress("", "/olvapp-status.txt"), std::nullopt);
    EXPECT_EQ(updateServerAddress("/", "/olvapp-status.txt"), std::nullopt);
}

TEST(ChooseUpdateUrl, TheFlagBeforeTheEnvironment)
{
    EXPECT_EQ(chooseUpdateUrl("https://a.example", "https://b.example"), "https://a.example");
    EXPECT_EQ(chooseUpdateUrl("", "https://b.example"), "https://b.example");
    EXPECT_EQ(chooseUpdateUrl("", nullptr), "");
}

} // namespace
} // namespace olv
