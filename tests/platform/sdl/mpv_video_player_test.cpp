// The libmpv player on real files, without a picture or sound (vo=null, ao=null).
#include "platform/loop/clock.h"
#include "platform/sdl/mpv_video_player.h"
#include "platform/testing/temp_dir.h"
#include "support/test_paths.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

namespace olv {
namespace {

// Each test gets its own documents folder, virtual clock and loop. Members are built in
// declaration order, so clock has to stay above loop, which is constructed from it.
struct MpvFixture : ::testing::Test {
    TempDir documents;
    VirtualClock clock;
    EventLoop loop{clock};

    // SDL counts subsystem starts, so this call is paired with the quit in TearDown. When the
    // assertion fails, gtest skips the test body but still runs TearDown.
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    // Plays `file` from `resources` to its end, reading mpv's events as the window loop
    // does when woken; none when it did not end within 20 s.
    std::optional<VideoEnd> playToTheEnd(const std::filesystem::path& resources, const std::string& file)
    {
        DiskFiles files(resources, documents.path());
        // A negative start counts from the end of the file, so mpv plays about the last second of
        // the film and the test need not wait for the rest.
        MpvVideoPlayer player(files, loop,
                              MpvSettings{.fullScreen = false,
                                          .options = {{"vo", "null"}, {"ao", "null"}, {"start", "-1"}}});
        std::optional<VideoEnd> ended;
        EXPECT_NE(player.wakeupEventType(), 0u);
        if (!player.play(file, [&ended](VideoEnd how) { ended = how; })) {
            ADD_FAILURE() << "did not start " << file;
            return std::nullopt;
        }
        // The second call passes an empty callback, so ended can be set by the first playback
        // alone.
        EXPECT_FALSE(player.play(file, {})) << "one playback at a time";
        // mpv works in real time, so the limit is taken from the steady clock and not from the
        // virtual one.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!ended && std::chrono::steady_clock::now() < deadline) {
            SDL_Event event;
            while (SDL_PollEvent(&event) != 0) {
                if (event.type == player.wakeupEventType()) {
                    player.handleEvents();
                }
            }
            // Virtual time moves 10 ms for each 10 ms slept, which keeps the loop's timers roughly
            // in step with mpv.
            loop.advance(clock, 10);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_FALSE(player.isPlaying());
        return ended;
    }
};

TEST_F(MpvFixture, TheBuiltFilmPlaysToItsEnd)
{
    EXPECT_EQ(playToTheEnd(test::resourceDir(), "video/olv_erklaervideo_960x540_65p.mp4"), VideoEnd::finished);
}

TEST_F(MpvFixture, AFileThatIsNoFilmFails)
{
    TempDir resources;
    std::filesystem::create_directories(resources.path() / "video");
    // The temporary stream closes at the end of this statement, so all 4096 bytes are on disk
    // before play opens the file. Since the file exists, playback does start, and the failure
    // arrives through the callback.
    std::ofstream(resources.path() / "video/garbage.mp4") << std::string(4096, '\x5a');
    EXPECT_EQ(playToTheEnd(resources.path(), "video/garbage.mp4"), VideoEnd::failed);
}

TEST_F(MpvFixture, AMissingFileDoesNotStart)
{
    DiskFiles files(test::resourceDir(), documents.path());
    MpvVideoPlayer player(files, loop, MpvSettings{.options = {{"vo", "null"}, {"ao", "null"}}});
    // A refused start is told by the return value alone; a callback on top of it would fail the
    // test.
    EXPECT_FALSE(player.play("video/none.mp4", [](VideoEnd) { ADD_FAILURE() << "no callback"; }));
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(MpvFixture, WithoutLibmpvTheFilmDoesNotStart)
{
    DiskFiles files(test::resourceDir(), documents.path());
    // This is the same film that plays in the first test, so the refusal comes from the library
    // name, which cannot be loaded.
    MpvVideoPlayer player(files, loop, MpvSettings{.options = {{"vo", "null"}, {"ao", "null"}},
                                                   .library = "libolvapp-no-such-player.so"});
    for (int attempt = 0; attempt < 2; ++attempt) { // a second tap fails the same way
        EXPECT_FALSE(player.play("video/olv_erklaervideo_960x540_65p.mp4",
                                 [](VideoEnd) { ADD_FAILURE() << "no callback"; }));
        EXPECT_FALSE(player.isPlaying());
    }
}

} // namespace
} // namespace olv
