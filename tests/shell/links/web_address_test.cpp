/*
 * Checks that webPage joins a base address and a path with one slash and that webHost cuts an
 * address down to its host.
 */
#include "shell/links/web_address.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

TEST(WebAddress, PathsJoinWithExactlyOneSlashAndTheHostStandsAlone)
{
    struct Case {
        const char* base;
        const char* path;
        const char* page;
    };
    // The slash may come from the path, from both sides or from the base alone.
    const Case cases[] = {
        {"https://www.olvenar.example", "/zierpokal", "https://www.olvenar.example/zierpokal"},
        {"https://www.olvenar.example/", "/praktische-helfer/partyplaner/",
         "https://www.olvenar.example/praktische-helfer/partyplaner/"},
        {"https://www.olvenar.example/", "zierpokal", "https://www.olvenar.example/zierpokal"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(webPage(c.base, c.path), c.page) << c.base << " + " << c.path;
    }
    EXPECT_EQ(webHost("https://www.olvenar.example"), "www.olvenar.example");
    EXPECT_EQ(webHost("https://www.olvenar.example/"), "www.olvenar.example");
    // Scheme and path are dropped; an address without a scheme comes back as it is.
    EXPECT_EQ(webHost("http://www.olvenar.example/a/b"), "www.olvenar.example");
    EXPECT_EQ(webHost("www.olvenar.example"), "www.olvenar.example");
}

} // namespace
} // namespace olv
