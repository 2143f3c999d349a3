/*
 * Checks the file layer that passes calls on to real files until a test tells it to fail them.
 * Failures can cover a kind of call, matching paths, a number of coming calls or one folder, and
 * they last until healed, replaced or used up. The tests work in temporary folders and compare
 * results before, during and after a failure.
 */
#include "platform/testing/failing_files.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

struct FailingFilesFixture : ::testing::Test {
    TempDir resources;
    TempDir documents;
    // Built from the paths of both folders, so those have to be declared above it.
    FailingFiles files{std::make_unique<DiskFiles>(resources.path(), documents.path())};

    // Dereferences the result of pathFor, so it must not be called while document paths are made
    // to fail.
    std::filesystem::path doc(const char* name) { return *files.pathFor(name, Folder::documents); }
};

TEST_F(FailingFilesFixture, PassesEverythingThroughUntilACallIsMadeToFail)
{
    ASSERT_TRUE(files.write(doc("a.txt"), "eins\nzwei\n"));
    EXPECT_EQ(files.readAll(doc("a.txt")), "eins\nzwei\n");
    EXPECT_EQ(files.readFirst(doc("a.txt"), 4), "eins");
    EXPECT_EQ(files.readLines(doc("a.txt")), (std::vector<std::string>{"eins", "zwei"}));
    // Four letters and a line break, twice, make 10 bytes.
    EXPECT_EQ(files.size(doc("a.txt")), 10u);
    EXPECT_TRUE(files.rename(doc("a.txt"), doc("b.txt")));
    EXPECT_TRUE(files.canRead(doc("b.txt")));
    EXPECT_TRUE(files.remove(doc("b.txt")));
    EXPECT_FALSE(files.canRead(doc("b.txt")));
    EXPECT_EQ(files.calls(FileCall::write), 1);
}

TEST_F(FailingFilesFixture, EveryCallCanBeMadeToFail)
{
    ASSERT_TRUE(files.write(doc("a.txt"), "inhalt"));
    // The path is fetched before pathFor is made to fail; for the same reason the rename target
    // below is built from the parent folder.
    const std::filesystem::path a = doc("a.txt");
    for (FileCall call : {FileCall::pathFor, FileCall::canRead, FileCall::readAll, FileCall::readFirst,
                          FileCall::readLines, FileCall::write, FileCall::rename, FileCall::remove, FileCall::size}) {
        files.fail(call);
    }
    EXPECT_FALSE(files.pathFor("a.txt", Folder::documents));
    EXPECT_FALSE(files.canRead(a));
    EXPECT_FALSE(files.readAll(a));
    EXPECT_FALSE(files.readFirst(a, 3));
    EXPECT_FALSE(files.readLines(a));
    EXPECT_FALSE(files.write(a, "neu"));
    EXPECT_FALSE(files.rename(a, a.parent_path() / "b.txt"));
    EXPECT_FALSE(files.remove(a));
    EXPECT_FALSE(files.size(a));
    files.healAll();
    // Reading the old content back shows that the failed write, rename and remove never touched
    // the file.
    EXPECT_EQ(files.readAll(a), "inhalt"); // nothing failed half-way
}

TEST_F(FailingFilesFixture, AFailureCanBeLimitedToMatchingPaths)
{
    files.fail(FileCall::write, "update");
    EXPECT_FALSE(files.write(doc("olvapp-database-update.sqlite"), "x"));
    EXPECT_TRUE(files.write(doc("olvapp-database2.sqlite"), "x"));
    files.fail(FileCall::rename, "old");
    // Only the target name contains "old", so a rename is matched against its target as well as
    // its source.
    EXPECT_FALSE(files.rename(doc("olvapp-database2.sqlite"), doc("olvapp-database-old.sqlite")));
    files.heal(FileCall::rename);
    EXPECT_TRUE(files.rename(doc("olvapp-database2.sqlite"), doc("olvapp-database-old.sqlite")));
}

TEST_F(FailingFilesFixture, AFailureCanBeLimitedToTheNextCalls)
{
    // The two failures are used up by the first two writes to b.txt, and the third goes through.
    files.failNext(FileCall::write, 2, "b.txt");
    EXPECT_TRUE(files.write(doc("a.txt"), "x")); // does not match, does not count
    EXPECT_FALSE(files.write(doc("b.txt"), "x"));
    EXPECT_FALSE(files.write(doc("b.txt"), "x"));
    EXPECT_TRUE(files.write(doc("b.txt"), "x"));
    // Failed calls and calls that do not match are counted too: one write to a.txt and three to
    // b.txt.
    EXPECT_EQ(files.calls(FileCall::write), 4);
    files.fail(FileCall::write);
    files.failNext(FileCall::write, 0); // none of the next calls, and the earlier failure is gone
    EXPECT_TRUE(files.write(doc("b.txt"), "x"));
}

TEST_F(FailingFilesFixture, PathsCanBeMadeToFailInOneFolderOnly)
{
    files.failPathsIn(Folder::documents);
    EXPECT_FALSE(files.pathFor("a.txt", Folder::documents));
    // No such file was created, so pathFor only puts the path together and does not ask whether
    // the file exists.
    EXPECT_EQ(files.pathFor("a.txt", Folder::resource), resources.path() / "a.txt");
    files.heal(FileCall::pathFor);
    EXPECT_EQ(files.pathFor("a.txt", Folder::documents), documents.path() / "a.txt");
}

} // namespace
} // namespace olv
