/*
 * Builds small stages by hand and checks which layout faults are reported for them: overlapping
 * texts, texts half on an image, and texts leaving a clip or the screen. The tests add nodes
 * through the fixture's helpers, ask faults() and compare the list, often changing the same stage
 * between two calls to turn a fault on or off. The fake engine makes widths predictable, so
 * positions follow from byte counts. Nodes inserted later lie above earlier ones, which the test
 * with the covering rectangle relies on.
 */
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/testing/layout_check.h"
#include "platform/fake_text_engine.h"

#include <gtest/gtest.h>

#include <memory>

namespace olv {
namespace {

// A 320 × 480 screen whose texts are measured by the fake engine (7 units a byte at size 14).
struct LayoutCheck : ::testing::Test {
    Stage stage{ContentArea{320.0f, 480.0f, 0.5f}};
    std::shared_ptr<const TextEngine> engine = std::make_shared<testing::FakeTextEngine>();

    TextPtr addText(Group& parent, const std::string& content, float x, float y, float wrapWidth = 0.0f)
    {
        auto text = parent.insert(std::make_shared<Text>(engine, content, TextStyle{"KelvoSansOffice", 14.0f}, wrapWidth));
        text->x = x;
        text->y = y;
        return text;
    }

    ImagePtr addImage(const std::string& file, float x, float y, float w, float h)
    {
        auto image = stage.root().insert(std::make_shared<Image>(file, w, h));
        image->x = x;
        image->y = y;
        return image;
    }

    // The scene name is passed in so that a test can look for it in the message.
    std::vector<std::string> faults() { return layoutFaults(stage, "X1_probe"); }
};

TEST_F(LayoutCheck, TwoOverlappingTextsFailNamingThePairAndTheScene)
{
    // Brot spans 20 to 48 and Milch 40 to 75, so they share 8 units across; 5 units apart in
    // height is less than one line of 16.8.
    addText(stage.root(), "Brot", 20.0f, 100.0f);
    addText(stage.root(), "Milch", 40.0f, 105.0f);
    const auto found = faults();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("X1_probe"), std::string::npos);
    EXPECT_NE(found[0].find("\"Brot\" overlaps text \"Milch\""), std::string::npos) << found[0];
}

TEST_F(LayoutCheck, TextsSideBySideOrHiddenPass)
{
    addText(stage.root(), "Brot", 20.0f, 100.0f);   // 28 wide
    addText(stage.root(), "Milch", 48.0f, 100.0f);  // starts where the first ends
    addText(stage.root(), "Käse", 20.0f, 116.8f);   // the line below
    addText(stage.root(), "Quark", 20.0f, 100.0f)->isVisible = false;
    addText(stage.root(), "Honig", 20.0f, 100.0f)->alpha = 0.0f;
    EXPECT_EQ(faults(), std::vector<std::string>{});
}

TEST_F(LayoutCheck, ATextOnItsBackgroundImagePassesAndOneHalfOnAnImageFails)
{
    addImage("images/band.png", 10.0f, 90.0f, 200.0f, 40.0f);
    addText(stage.root(), "Auf dem Band", 20.0f, 100.0f);
    EXPECT_EQ(faults(), std::vector<std::string>{});

    addImage("images/icon.png", 250.0f, 200.0f, 20.0f, 20.0f);
    // 20 bytes make 140 units, so the text spans 160 to 300: it runs past both sides of the icon
    // at 250 to 270 and still ends before the screen edge at 320.
    addText(stage.root(), "Bis unter das Symbol", 160.0f, 205.0f);
    const auto found = faults();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("partly covers image images/icon.png"), std::string::npos) << found[0];
}

TEST_F(LayoutCheck, WhatAnOpaqueRectangleAboveHidesIsNotChecked)
{
    addText(stage.root(), "Brot", 20.0f, 100.0f);
    addText(stage.root(), "Milch", 40.0f, 105.0f);
    // Inserted after the texts and reaching from 95 to 125 over the full width, so both lie wholly
    // beneath it.
    auto bar = stage.root().insert(std::make_shared<Rect>(320.0f, 30.0f));
    bar->fill = white;
    bar->y = 95.0f;
    EXPECT_EQ(faults(), std::vector<std::string>{});
    bar->fill.a = 0.5f; // a see-through rectangle hides nothing
    EXPECT_EQ(faults().size(), 1u);
}

TEST_F(LayoutCheck, ATextLeavingItsClipOrTheScreenFails)
{
    auto box = stage.root().insert(std::make_shared<Group>());
    box->clip = ClipBox{100.0f, 20.0f};
    box->x = 20.0f;
    box->y = 50.0f;
    addText(*box, "Passt hinein", 0.0f, 0.0f);          // 84 wide
    EXPECT_EQ(faults(), std::vector<std::string>{});

    box->removeAll();
    addText(*box, "Zu lang für das Kästchen", 0.0f, 0.0f); // 168 wide
    auto found = faults();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("leaves its clip"), std::string::npos) << found[0];

    box->removeAll();
    // Only 20 units remain to the right edge. The box was emptied first so that this is the single
    // fault.
    addText(stage.root(), "Über den Rand", 300.0f, 300.0f);
    found = faults();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("leaves the screen"), std::string::npos) << found[0];
}

TEST_F(LayoutCheck, AFittedTextStaysInItsClip)
{
    auto box = stage.root().insert(std::make_shared<Group>());
    box->clip = ClipBox{100.0f, 34.0f};
    auto text = addText(*box, "eins zwei drei vier fuenf sechs sieben acht", 0.0f, 0.0f, 100.0f);
    EXPECT_FALSE(faults().empty()); // four lines in a box for two
    // Two lines of 16.8 make 33.6, which fits in 34; the four lines before were 67.2 high. The
    // limit changes the text's own layout, whose last line then ends in dots.
    text->setMaxHeight(34.0f);
    EXPECT_EQ(faults(), std::vector<std::string>{});
    EXPECT_EQ(text->layout().lines.size(), 2u);
    EXPECT_TRUE(text->layout().lines.back().ends_with("..."));
}

} // namespace
} // namespace olv
