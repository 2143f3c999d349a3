/*
 * Runs an ImageStore against real files in temporary folders. The usual way in is get(), which
 * picks a variant by the store's scale factor; loadExact(), getExact() and release() work with the
 * very file that is named. Files that are missing, unreadable or not images must give null or
 * false, with a trace on stderr where the tests look for one.
 */
#include "platform/images/image_store.h"
#include "platform/testing/failing_files.h"
#include "platform/testing/temp_dir.h"
#include "support/band_png.h"

#include <gtest/gtest.h>

#include <fstream>

namespace olv {
namespace {

// A resource folder with images/swatch.png in three resolutions, and a JPEG that is no image.
struct ImageStoreFixture : ::testing::Test {
    TempDir resources;
    TempDir documents;
    // Wraps the real disk access, so that a test can make chosen calls fail. It needs the paths of
    // both folders and so is declared after them.
    FailingFiles files{std::make_unique<DiskFiles>(resources.path(), documents.path())};

    void SetUp() override
    {
        // Two bands side by side: with 2 x 2 pixels for each band the plain file is 4 x 2, the
        // "@20" file 8 x 4 and the "@30" file 12 x 6. The sizes tell the tests which file was
        // loaded.
        const std::vector<std::array<Uint8, 3>> bands{{116, 185, 23}, {242, 133, 2}};
        ASSERT_TRUE(test::writeBandsPng(resources.path() / "images/swatch.png", bands, 2, 2));
        ASSERT_TRUE(test::writeBandsPng(resources.path() / "images/swatch@20.png", bands, 4, 4));
        ASSERT_TRUE(test::writeBandsPng(resources.path() / "images/swatch@30.png", bands, 6, 6));
        std::ofstream(resources.path() / "images/broken.jpg") << "no JPEG";
    }
};

TEST_F(ImageStoreFixture, LoadsTheVariantForTheScaleFactor)
{
    ImageStore plain(files, 1.0);
    ImageStore doubled(files, 2.0);
    ImageStore tripled(files, 3.0);
    // Stops the test here on null, as the next line dereferences the result.
    ASSERT_NE(plain.get("images/swatch.png"), nullptr);
    EXPECT_EQ(plain.get("images/swatch.png")->file, "images/swatch.png");
    EXPECT_EQ(plain.pixelSize("images/swatch.png"), std::make_pair(4, 2));
    EXPECT_EQ(doubled.get("images/swatch.png")->file, "images/swatch@20.png");
    // The size is that of the chosen variant in its own pixels, not scaled back to the plain 4 x
    // 2.
    EXPECT_EQ(doubled.pixelSize("images/swatch.png"), std::make_pair(8, 4));
    EXPECT_EQ(tripled.get("images/swatch.png")->file, "images/swatch@30.png");
}

TEST_F(ImageStoreFixture, AMissingImageIsReportedOnceAndGivesNothing)
{
    ImageStore store(files, 2.0);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(store.get("images/missing.png"), nullptr);
    EXPECT_EQ(store.get("images/missing.png"), nullptr);
    const std::string traces = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(traces.find("images/missing.png"), std::string::npos);
    // The first and last place of the name are the same, so it was traced once for two calls. The
    // check before this one is needed too, because without any trace both searches would return
    // npos and be equal.
    EXPECT_EQ(traces.find("images/missing.png"), traces.rfind("images/missing.png"));
    EXPECT_EQ(store.pixelSize("images/missing.png"), std::make_pair(0, 0));
}

TEST_F(ImageStoreFixture, UnreadableAndUndecodableFilesGiveNothing)
{
    // The file exists and is a valid image, so a null result can come just from the failed read.
    files.fail(FileCall::readAll, "swatch");
    ImageStore store(files, 1.0);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(store.get("images/swatch.png"), nullptr);
    EXPECT_EQ(store.get("images/broken.jpg"), nullptr); // not an image
    EXPECT_EQ(store.get("../outside.png"), nullptr);    // no path is formed
    const std::string traces = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(traces.find("images/broken.jpg cannot be decoded"), std::string::npos) << traces;
}

TEST_F(ImageStoreFixture, AnExactLoadTakesTheNamedFileAtFullResolutionUntilReleased)
{
    ImageStore store(files, 3.0);
    std::vector<const SDL_Surface*> released;
    store.setReleaseListener([&released](const SDL_Surface* s) { released.push_back(s); });
    ASSERT_TRUE(store.loadExact("images/swatch@20.png"));
    // Was not named in loadExact() before, so getExact() has to supply it by itself. At a scale
    // factor of 3, get() would have chosen the "@30" file, 12 pixels wide instead of 4.
    const LoadedImage* exact = store.getExact("images/swatch.png");
    ASSERT_NE(exact, nullptr);
    EXPECT_EQ(exact->file, "images/swatch.png"); // no "@30" variant for an exact load
    EXPECT_EQ(exact->surface->w, 4);
    EXPECT_TRUE(store.isLoadedExact("images/swatch@20.png"));
    // Noted before the release, because the store's entry is gone afterwards. From then on the
    // pointer is compared as an address and not followed.
    const SDL_Surface* surface = store.getExact("images/swatch@20.png")->surface.get();
    store.release("images/swatch@20.png");
    EXPECT_FALSE(store.isLoadedExact("images/swatch@20.png"));
    EXPECT_EQ(released, std::vector<const SDL_Surface*>{surface});
    store.release("images/swatch@20.png"); // twice: nothing
    // The listener must hear of a surface once, or its user would drop the same surface twice.
    EXPECT_EQ(released.size(), 1u);

    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(store.loadExact("images/broken.jpg"));
    EXPECT_FALSE(store.loadExact("images/missing.png"));
    ::testing::internal::GetCapturedStderr();
}

} // namespace
} // namespace olv
