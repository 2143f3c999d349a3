/*
 * Builds whole platforms from a headless configuration and checks what they offer together: screen
 * size, clock, date, random numbers, sprites, files. Time moves only when a test advances the loop
 * with the platform's virtual clock, so frame numbers can be worked out beforehand. Two platforms
 * are also run side by side to show that they share no time and that ending one leaves the other
 * working.
 */
#include "platform/display/group.h"
#include "platform/display/shapes.h"
#include "platform/display/sprite.h"
#include "platform/display/text.h"
#include "platform/platform.h"
#include "support/headless_fixture.h"

#include <gtest/gtest.h>

namespace olv {
namespace {

TEST(Platform, TwoPlatformsLiveSideBySide)
{
    TempDir docsA;
    TempDir docsB;
    PlatformConfig a = test::headlessConfig("iphone");
    a.documentsDir = docsA.path();
    PlatformConfig b = test::headlessConfig("ipad");
    b.documentsDir = docsB.path();
    // Held by pointer so that it can be ended in the middle of the test while the tablet lives on.
    auto phone = std::make_unique<Platform>(a);
    Platform tablet(b);
    EXPECT_EQ(phone->contentArea().width, 320.0f);
    EXPECT_EQ(tablet.contentArea().width, 768.0f);
    ASSERT_NE(phone->offscreen(), nullptr);
    // Both offscreen surfaces have two pixels per unit: 320 gives 640, and 768 gives 1536.
    EXPECT_EQ(phone->offscreen()->pixelWidth(), 640);
    EXPECT_EQ(tablet.offscreen()->pixelWidth(), 1536);
    EXPECT_EQ(phone->window(), nullptr);

    // Each has its own time.
    phone->loop().advance(*phone->virtualClock(), 500);
    EXPECT_EQ(phone->clock().nowMs(), 500);
    EXPECT_EQ(tablet.clock().nowMs(), 0);

    // Ending one leaves the other's fonts and drawing working.
    phone.reset();
    auto label = tablet.stage().root().insert(
        std::make_shared<Text>(tablet.textEngine(), "Tablet", TextStyle{"KelvoSansOffice", 18.0f}));
    tablet.render();
    // A width above zero shows that the font was still found and measured after the phone had
    // ended.
    EXPECT_GT(label->width(), 0.0f);
}

TEST(Platform, DateAndRandomSourceFollowTheConfig)
{
    Platform first(test::headlessConfig());
    Platform second(test::headlessConfig());
    EXPECT_EQ(first.localDate(), (LocalDate{2026, 3, 14}));
    // Two platforms with equal configuration draw the same first number, which keeps headless runs
    // repeatable.
    EXPECT_EQ(first.random()(), second.random()());
}

TEST(Platform, TheDateIsReadOnEachCallAndCanBeSetByTests)
{
    Platform platform(test::headlessConfig());
    platform.setLocalDate(LocalDate{2016, 9, 30});
    EXPECT_EQ(platform.localDate(), (LocalDate{2016, 9, 30}));
    // An empty optional removes the fixed date, and the platform follows the system's date again.
    platform.setLocalDate(std::nullopt);
    EXPECT_EQ(platform.localDate(), todayLocal());
}

TEST(Platform, UniformDrawsStayInsideZeroToOne)
{
    Platform platform(test::headlessConfig());
    for (int i = 0; i < 10000; ++i) {
        const double u = platform.uniformRandom();
        ASSERT_GE(u, 0.0);
        // The upper end is excluded, so scaling a draw by n and rounding down gives an index from
        // 0 to n - 1.
        ASSERT_LT(u, 1.0);
    }
}

TEST(Platform, SpritesAdvanceWithTheFrames)
{
    Platform platform(test::headlessConfig());
    // 16 frames in 533.328 ms, 33.333 ms a frame.
    auto sprite = platform.stage().root().insert(std::make_shared<Sprite>(
        SpriteSheet{"imagesprites/updateicon_sprite_200_16.png", 16, 533.328, 160}, 40.0f, 40.0f));
    platform.loop().advance(*platform.virtualClock(), 100);
    EXPECT_EQ(sprite->frame(), 1); // stands still until played
    sprite->play();
    platform.loop().advance(*platform.virtualClock(), 340);
    // 340 ms are 10.2 frames of 33.333 ms. Counted from frame 1 that leads to frame 11; 10 is
    // accepted too, for a start that takes hold slightly later.
    EXPECT_GE(sprite->frame(), 10);
    EXPECT_LE(sprite->frame(), 11);
    sprite->pause();
    const int paused = sprite->frame();
    platform.loop().advance(*platform.virtualClock(), 200);
    EXPECT_EQ(sprite->frame(), paused);

    // 160 loops take 85,332.48 ms; then the sprite stops by itself.
    sprite->setFrame(1);
    sprite->play();
    // 85,000 ms fall short of the full 85,332.48 ms, and the 500 ms after that go past it.
    platform.loop().advance(*platform.virtualClock(), 85000);
    EXPECT_TRUE(sprite->isPlaying());
    platform.loop().advance(*platform.virtualClock(), 500);
    EXPECT_FALSE(sprite->isPlaying());
}

// A playing sprite keeps the frames coming only while it can be seen: hidden in an
// invisible group or faded out, it leaves the loop quiet, and goes on once shown.
TEST(Platform, OnlyAShownPlayingSpriteKeepsTheFramesComing)
{
    Platform platform(test::headlessConfig());
    EventLoop& loop = platform.loop();
    auto group = platform.stage().root().insert(std::make_shared<Group>());
    auto sprite = group->insert(std::make_shared<Sprite>(
        SpriteSheet{"imagesprites/updateicon_sprite_200_16.png", 16, 533.328, 0}, 40.0f, 40.0f));
    sprite->play();
    const auto quietAfter = [&](int64_t ms) {
        // The first step lets the loop notice the change just made, and takeChanged then clears
        // what that step reported. The longer advance after it is what gets judged: quiet means no
        // change was reported and the loop is not busy.
        loop.advance(*platform.virtualClock(), 17); // the frame that sees the change
        loop.takeChanged();
        loop.advance(*platform.virtualClock(), ms);
        return !loop.takeChanged() && !loop.isBusy();
    };
    EXPECT_FALSE(quietAfter(100)) << "shown";
    group->isVisible = false;
    EXPECT_TRUE(quietAfter(100)) << "in a hidden group";
    group->isVisible = true;
    sprite->alpha = 0.0f;
    EXPECT_TRUE(quietAfter(100)) << "faded out";
    sprite->alpha = 1.0f;
    const int before = sprite->frame();
    EXPECT_FALSE(quietAfter(100)) << "shown again";
    // The two advances of the last call add up to 117 ms, about 3.5 frames, so a sprite that goes
    // on has to show another frame.
    EXPECT_NE(sprite->frame(), before);
}

TEST(Platform, DocumentsAndResourcesAreTheConfiguredFolders)
{
    TempDir docs;
    PlatformConfig config = test::headlessConfig();
    // Set before the platform is built, since the configuration is handed to its constructor.
    config.documentsDir = docs.path();
    Platform platform(config);
    const auto doc = platform.files().pathFor("olvapp-database2.sqlite", Folder::documents);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->parent_path(), docs.path());
    const auto font = platform.files().pathFor("fonts/Roboto-Regular.ttf", Folder::resource);
    ASSERT_TRUE(font);
    EXPECT_TRUE(platform.files().canRead(*font));
}

} // namespace
} // namespace olv
