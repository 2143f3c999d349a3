/*
 * Checks that the fake player starts a file only if it exists and begins like an MP4, plays one at
 * a time and reports the end through the event loop. SetUp writes one acceptable and one
 * unacceptable file, record() collects the reported ends, and advancing the virtual clock delivers
 * them.
 */
#include "platform/loop/clock.h"
#include "platform/testing/temp_dir.h"
#include "platform/video/fake_video_player.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace olv {
namespace {

// A resource folder with a film (an MP4 file-type box at its start), a file that is
// none and nothing else.
struct FakeVideoFixture : ::testing::Test {
    TempDir resources;
    TempDir documents;
    // Members are built in the order declared: files needs the two folders, loop needs the clock
    // and player needs both files and loop. Keep that order.
    DiskFiles files{resources.path(), documents.path()};
    VirtualClock clock;
    EventLoop loop{clock};
    FakeVideoPlayer player{files, loop};
    std::vector<VideoEnd> ends;

    void SetUp() override
    {
        std::filesystem::create_directories(resources.path() / "video");
        // The length 4 is needed because the literal starts with zero bytes; without it the string
        // would be empty and "ftyp" would not start at the fifth byte.
        std::ofstream(resources.path() / "video/film.mp4", std::ios::binary)
            << std::string("\0\0\0\x20", 4) << "ftypisom rest of the film";
        std::ofstream(resources.path() / "video/garbage.mp4") << "no film at all";
    }
    VideoPlayer::EndHandler record()
    {
        return [this](VideoEnd how) { ends.push_back(how); };
    }
};

TEST_F(FakeVideoFixture, StartsOnlyAnMp4FileAndOnlyOneAtATime)
{
    EXPECT_FALSE(player.play("video/missing.mp4", record()));
    EXPECT_FALSE(player.play("video/garbage.mp4", record()));
    EXPECT_FALSE(player.isPlaying());
    ASSERT_TRUE(player.play("video/film.mp4", record()));
    EXPECT_TRUE(player.isPlaying());
    EXPECT_FALSE(player.play("video/film.mp4", record())); // one already plays
    EXPECT_EQ(player.started(), std::vector<std::string>{"video/film.mp4"});
    loop.advance(clock, 1000);
    EXPECT_TRUE(ends.empty()) << "a refused start never calls back";
}

TEST_F(FakeVideoFixture, TheEndArrivesLaterOnTheLoopAndAllowsTheNextPlay)
{
    for (VideoEnd how : {VideoEnd::finished, VideoEnd::failed}) {
        // The second round also shows that play is accepted again after the first end.
        ends.clear();
        ASSERT_TRUE(player.play("video/film.mp4", record()));
        ASSERT_TRUE(player.end(how));
        EXPECT_TRUE(ends.empty()) << "not inside end()";
        EXPECT_FALSE(player.isPlaying());
        // Advancing by 0 is enough, as the end waits for the loop's next run and not for a delay.
        loop.advance(clock, 0);
        EXPECT_EQ(ends, std::vector<VideoEnd>{how});
    }
    EXPECT_FALSE(player.end(VideoEnd::finished)); // nothing plays
    // The four letters alone do not pass, as nothing stands in front of them.
    EXPECT_FALSE(startsWithMp4FileType("ftyp"));
}

} // namespace
} // namespace olv
