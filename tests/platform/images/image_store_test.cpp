#include "platform/images/image_store.h"
#include "platform/testing/failing_files.h"
#include "platform/testing/temp_dir.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

struct ImageStoreFixture : ::testing::Test {
    TempDir documents;
    FailingFiles files{std::make_unique<DiskFiles>(test::resourceDir(), documents.path())};
};

TEST_F(ImageStoreFixture, LoadsTheBuiltVariantForTheScaleFactor)
{
    ImageStore plain(files, 1.0);
    ImageStore doubled(files, 2.0);
    ImageStore tripled(files, 3.0);
    ASSERT_NE(plain.get("images/colour_swatch.png"), nullptr);
    EXPECT_EQ(plain.get("images/colour_swatch.png")->file, "images/colour_swatch.png");
    EXPECT_EQ(plain.pixelSize("images/colour_swatch.png"), std::make_pair(40, 20));
    EXPECT_EQ(doubled.get("images/colour_swatch.png")->file, "images/colour_swatch@20.png");
    EXPECT_EQ(doubled.pixelSize("images/colour_swatch.png"), std::make_pair(80, 40));
    EXPECT_EQ(tripled.get("images/colour_swatch.png")->file, "images/colour_swatch@30.png");
    EXPECT_EQ(plain.pixelSize("imagestablet/colour_swatch.png"), std::make_pair(80, 40));
}

TEST_F(ImageStoreFixture, AMissingImageIsReportedOnceAndGivesNothing)
{
    ImageStore store(files, 2.0);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(store.get("images/missing.png"), nullptr);
    EXPECT_EQ(store.get("images/missing.png"), nullptr);
    const std::string traces = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(traces.find("images/missing.png"), std::string::npos);
    EXPECT_EQ(traces.find("images/missing.png"), traces.rfind("images/missing.png"));
    EXPECT_EQ(store.pixelSize("images/missing.png"), std::make_pair(0, 0));
}

TEST_F(ImageStoreFixture, UnreadableAndUndecodableFilesGiveNothing)
{
    files.fail(FileCall::readAll, "colour_swatch");
    ImageStore store(files, 1.0);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(store.get("images/colour_swatch.png"), nullptr);
    EXPECT_EQ(store.get("fonts/Roboto-Regular.ttf"), nullptr); // not an image
    EXPECT_EQ(store.get("../outside.png"), nullptr);           // no path is formed
    ::testing::internal::GetCapturedStderr();
}

} // namespace
} // namespace olv
