/*
 * Copies data.bin from a resource folder to a documents folder, both real temporary directories,
 * through a file layer that can be told to fail its next calls. The tests hold the copy to one
 * rule: the target name shows either the old content or the complete new one, and the .part file
 * is gone afterwards.
 */
#include "platform/testing/failing_files.h"
#include "platform/testing/temp_dir.h"
#include "shell/database/file_copy.h"

#include <gtest/gtest.h>

#include <fstream>

namespace olv {
namespace {

struct FileCopyTest : ::testing::Test {
    TempDir resources;
    TempDir documents;
    // Wraps real disk access to the two directories, so they must be declared before it.
    FailingFiles files{std::make_unique<DiskFiles>(resources.path(), documents.path())};

    void put(const std::filesystem::path& path, const std::string& data)
    {
        // The temporary stream closes at the end of the statement, so the data is on disk before
        // the copy starts. Writing past files also leaves its call counts and planned failures
        // alone.
        std::ofstream(path, std::ios::binary) << data;
    }
    // The path must be readable, as the result is dereferenced at once.
    std::string contentOf(const std::filesystem::path& path)
    {
        return *files.readAll(path);
    }
    CopyResult copy(bool overwrite)
    {
        return copyFileTo(files, "data.bin", Folder::resource, "data.bin", Folder::documents, overwrite);
    }
    std::filesystem::path target() const { return documents.path() / "data.bin"; }
    std::filesystem::path partial() const { return documents.path() / "data.bin.part"; }
};

TEST_F(FileCopyTest, PresenceMeansTheFileCanBeOpenedForReading)
{
    EXPECT_FALSE(fileIsPresent(files, "data.bin", Folder::resource));
    put(resources.path() / "data.bin", "x");
    EXPECT_TRUE(fileIsPresent(files, "data.bin", Folder::resource));
    EXPECT_FALSE(fileIsPresent(files, "data.bin", Folder::documents));
    std::filesystem::create_directory(documents.path() / "folder");
    EXPECT_FALSE(fileIsPresent(files, "folder", Folder::documents));
    EXPECT_FALSE(fileIsPresent(files, "../data.bin", Folder::documents));
}

TEST_F(FileCopyTest, CopiesEveryByteAndLeavesNoPartialFile)
{
    std::string data = "SQLite format 3";
    // A zero byte after 15 characters: a copy that treated the data as C text would stop there and
    // lose the 70000 bytes that follow.
    data.push_back('\0');
    data += std::string(70000, '\xff');
    put(resources.path() / "data.bin", data);
    EXPECT_EQ(copy(false), CopyResult::copied);
    EXPECT_EQ(contentOf(target()), data);
    EXPECT_FALSE(std::filesystem::exists(partial()));
}

TEST_F(FileCopyTest, APresentTargetIsKeptUnlessOverwriteIsAsked)
{
    put(resources.path() / "data.bin", "new");
    put(target(), "user state");
    EXPECT_EQ(copy(false), CopyResult::targetPresent);
    EXPECT_EQ(contentOf(target()), "user state");
    EXPECT_EQ(copy(true), CopyResult::copied);
    EXPECT_EQ(contentOf(target()), "new");
}

TEST_F(FileCopyTest, AMissingSourceCopiesNothing)
{
    put(target(), "user state");
    EXPECT_EQ(copy(true), CopyResult::sourceMissing);
    EXPECT_EQ(contentOf(target()), "user state");
    // The source is checked before anything is written, so even a copy with overwrite leaves the
    // target as it was.
    EXPECT_EQ(files.calls(FileCall::write), 0);
}

TEST_F(FileCopyTest, FailuresNeverLeaveAHalfCopyUnderTheTargetName)
{
    struct Case {
        const char* what;
        int failingWrites;
        int failingRenames;
        int failingReads;
        std::string source;
    };
    // Each of the first three cases fails one kind of call once. The last one fails no call: an
    // empty source alone counts as a failed copy.
    const Case cases[] = {
        {"write fails", 1, 0, 0, "data"},
        {"rename fails", 0, 1, 0, "data"},
        {"source cannot be read", 0, 0, 1, "data"},
        {"source is empty", 0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        // A target left in place would end copy(false) with targetPresent before it reached the
        // planned failure.
        std::filesystem::remove(target());
        put(resources.path() / "data.bin", c.source);
        files.failNext(FileCall::write, c.failingWrites);
        files.failNext(FileCall::rename, c.failingRenames);
        files.failNext(FileCall::readAll, c.failingReads);
        EXPECT_EQ(copy(false), CopyResult::failed) << c.what;
        EXPECT_FALSE(std::filesystem::exists(target())) << c.what;
        EXPECT_FALSE(std::filesystem::exists(partial())) << c.what;
    }
}

TEST_F(FileCopyTest, AFailedOverwriteKeepsTheOldTarget)
{
    put(resources.path() / "data.bin", "new");
    put(target(), "old");
    // Failing the rename stops the copy at its last step, when the new content is written but does
    // not yet have the target's name.
    files.failNext(FileCall::rename, 1);
    EXPECT_EQ(copy(true), CopyResult::failed);
    EXPECT_EQ(contentOf(target()), "old");
}

TEST_F(FileCopyTest, NoTargetPathIsAFailure)
{
    put(resources.path() / "data.bin", "data");
    // The source is fine here; the documents folder just yields no path, which must come back as a
    // result like other failures.
    files.failPathsIn(Folder::documents);
    EXPECT_EQ(copy(false), CopyResult::failed);
}

} // namespace
} // namespace olv
