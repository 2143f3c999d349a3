/*
 * Checks how a file name and a scale factor lead to the name of an image variant. The function
 * asks a callback whether a file exists, so the table supplies a set of names and no disk is
 * touched. The rows cover the steps between variants, the way back to smaller ones and the place
 * of the suffix.
 */
#include "platform/images/image_variants.h"

#include <gtest/gtest.h>

#include <set>

namespace olv {
namespace {

// Has no name of its own, so the test framework numbers the cases by position; a row added in the
// middle shifts the numbers after it.
struct VariantCase {
    const char* file;
    double scaleFactor;
    // The files that count as present. The plain file is not listed even where it is expected,
    // since it is the answer when no variant fits.
    std::set<std::string> existing;
    const char* expected;
};

// How a case names itself in test lists and failures.
void PrintTo(const VariantCase& c, std::ostream* os)
{
    *os << c.file << " at " << c.scaleFactor << ", " << c.existing.size() << " present -> " << c.expected;
}

class ImageVariantLookup : public ::testing::TestWithParam<VariantCase> {};

TEST_P(ImageVariantLookup, PicksTheLargestReachedVariantThatExists)
{
    const VariantCase& c = GetParam();
    const auto exists = [&c](const std::string& f) { return c.existing.contains(f); };
    EXPECT_EQ(imageVariantFile(c.file, c.scaleFactor, exists), c.expected)
        << c.file << " at " << c.scaleFactor;
}

// The number in a suffix is ten times its scale, but a variant is taken before that scale is
// reached: 1.1 already gives "@15", 1.5 gives "@20" and 2.1 gives "@30", while 2.0 stays at "@20".
// Past the last step, as at 9.0, the answer remains "@50".
const std::set<std::string> allVariants{"images/a@15.png", "images/a@20.png", "images/a@30.png",
                                        "images/a@33.png", "images/a@40.png", "images/a@50.png"};

// The search goes downwards from the step that was reached. At 3.0 with just "@20" present the
// result is "@20", but with just "@40" present it is the plain file, as a larger variant is not
// used in place of a missing one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageVariantLookup,
    ::testing::Values(VariantCase{"images/a.png", 1.0, allVariants, "images/a.png"},
                      VariantCase{"images/a.png", 1.09, allVariants, "images/a.png"},
                      VariantCase{"images/a.png", 1.1, allVariants, "images/a@15.png"},
                      VariantCase{"images/a.png", 1.5, allVariants, "images/a@20.png"},
                      VariantCase{"images/a.png", 2.0, allVariants, "images/a@20.png"},
                      VariantCase{"images/a.png", 2.1, allVariants, "images/a@30.png"},
                      VariantCase{"images/a.png", 3.1, allVariants, "images/a@33.png"},
                      VariantCase{"images/a.png", 3.5, allVariants, "images/a@40.png"},
                      VariantCase{"images/a.png", 4.1, allVariants, "images/a@50.png"},
                      VariantCase{"images/a.png", 9.0, allVariants, "images/a@50.png"},
                      // A missing variant gives way to the next smaller one, then to the plain file.
                      VariantCase{"images/a.png", 3.0, {"images/a@20.png"}, "images/a@20.png"},
                      VariantCase{"images/a.png", 3.0, {"images/a@40.png"}, "images/a.png"},
                      VariantCase{"images/a.png", 3.0, {}, "images/a.png"},
                      // The suffix goes before the extension, not into a folder name.
                      VariantCase{"imagestablet/b.c.jpg", 2.0, {"imagestablet/b.c@20.jpg"},
                                  "imagestablet/b.c@20.jpg"},
                      VariantCase{"img.v2/noext", 2.0, {"img.v2/noext@20"}, "img.v2/noext@20"}));

} // namespace
} // namespace olv
