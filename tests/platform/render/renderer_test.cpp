#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/sprite.h"
#include "platform/display/text.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/renderer.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/testing/temp_dir.h"
#include "support/band_png.h"
#include "support/test_paths.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>

namespace olv {
namespace {

using Rgba = std::array<uint8_t, 4>;

// A 100 × 100 content area drawn at 2 pixels per unit; fonts from the build, images
// from a folder of the test's own.
struct RenderFixture : ::testing::Test {
    SdlLibraries libraries{false};
    TempDir documents;
    TempDir imageFolder;
    DiskFiles files{test::resourceDir(), documents.path()};
    DiskFiles imageFiles{imageFolder.path(), documents.path()};
    ContentArea area{100.0f, 100.0f, 0.5f};
    std::shared_ptr<SdlTextEngine> text = std::make_shared<SdlTextEngine>(files, 0.5f);
    ImageStore images{imageFiles, 2.0};
    OffscreenTarget target{area, 2.0f};
    Renderer renderer{target, *text, images};
    Stage stage{area};

    RectPtr rect(float x, float y, float w, float h, Color fill)
    {
        auto r = stage.root().insert(std::make_shared<Rect>(w, h));
        r->x = x;
        r->y = y;
        r->fill = fill;
        return r;
    }
    // The pixel at a point of the content area.
    Rgba at(float x, float y) const { return target.pixel(static_cast<int>(x * 2.0f), static_cast<int>(y * 2.0f)); }
    void draw() { renderer.draw(stage); }

    void SetUp() override
    {
        // Four 10 × 20 bands: green, orange, dark green, white.
        ASSERT_TRUE(test::writeBandsPng(imageFolder.path() / "images/swatch.png",
                                        {{116, 185, 23}, {242, 133, 2}, {35, 97, 78}, {255, 255, 255}}, 10, 20));
    }
};

void expectColour(const Rgba& actual, int r, int g, int b, int tolerance = 2)
{
    EXPECT_NEAR(actual[0], r, tolerance);
    EXPECT_NEAR(actual[1], g, tolerance);
    EXPECT_NEAR(actual[2], b, tolerance);
}

TEST_F(RenderFixture, FillsOpacityVisibilityAndTheWhiteBackground)
{
    rect(0, 0, 10, 10, rgb255(255, 0, 0));
    rect(20, 0, 10, 10, Color{0, 0, 0, 0.5f});
    auto hidden = rect(40, 0, 10, 10, black);
    hidden->isVisible = false;
    auto group = stage.root().insert(std::make_shared<Group>());
    group->alpha = 0.5f;
    group->x = 60.0f;
    group->insert(std::make_shared<Rect>(10.0f, 10.0f))->fill = black; // inherits the group's opacity
    draw();
    expectColour(at(5, 5), 255, 0, 0);
    expectColour(at(25, 5), 128, 128, 128);
    expectColour(at(45, 5), 255, 255, 255);
    expectColour(at(65, 5), 128, 128, 128);
    expectColour(at(90, 90), 255, 255, 255);
}

// Two overlapping opaque rects, red below and blue above, in a group of the given opacity.
GroupPtr overlappingPair(Group& parent, float alpha)
{
    auto group = parent.insert(std::make_shared<Group>());
    group->alpha = alpha;
    auto lower = group->insert(std::make_shared<Rect>(30.0f, 30.0f));
    lower->fill = rgb255(255, 0, 0);
    auto upper = group->insert(std::make_shared<Rect>(30.0f, 30.0f));
    upper->fill = rgb255(0, 0, 255);
    upper->x = 15.0f;
    return group;
}

TEST_F(RenderFixture, AFadedGroupFadesAsOneLayer)
{
    auto faded = overlappingPair(stage.root(), 0.5f);
    faded->x = 5.0f;
    faded->y = 5.0f;
    auto outer = stage.root().insert(std::make_shared<Group>());
    outer->alpha = 0.5f;
    outer->y = 50.0f;
    outer->insert(std::make_shared<Rect>(100.0f, 40.0f))->fill = black;
    overlappingPair(*outer, 0.5f)->x = 5.0f; // nested: a quarter of the pair over half-faded black
    draw();
    expectColour(at(30, 20), 128, 128, 255); // the overlap shows the upper rect only
    expectColour(at(40, 20), 128, 128, 255);
    expectColour(at(10, 20), 255, 128, 128);
    expectColour(at(80, 20), 255, 255, 255);
    expectColour(at(30, 70), 128, 128, 191); // 0.25 blue + 0.25 black + 0.5 white
    expectColour(at(10, 70), 191, 128, 128);
    expectColour(at(80, 70), 128, 128, 128); // the black rect alone at 0.5
}

TEST_F(RenderFixture, AFadedGroupLayerKeepsClipBoxesAndLeavesTheClipAsItWas)
{
    auto scroller = stage.root().insert(std::make_shared<Group>());
    scroller->clip = ClipBox{40.0f, 100.0f};
    auto faded = overlappingPair(*scroller, 0.5f); // the upper rect reaches beyond the clip box at x 40
    faded->x = 0.0f;
    draw();
    expectColour(at(35, 10), 128, 128, 255);
    expectColour(at(42, 10), 255, 255, 255);
    rect(60, 60, 10, 10, rgb255(0, 255, 0)); // drawn after the layer, outside the clip box
    draw();
    expectColour(at(65, 65), 0, 255, 0);
}

TEST_F(RenderFixture, AClippedGroupShowsItsChildrenOnlyInsideItsClipBox)
{
    auto outer = stage.root().insert(std::make_shared<Group>());
    outer->x = 10.0f;
    outer->y = 10.0f;
    outer->clip = ClipBox{50.0f, 50.0f};
    auto inner = outer->insert(std::make_shared<Group>());
    inner->x = 30.0f;
    inner->clip = ClipBox{40.0f, 80.0f}; // reaches beyond the outer box: the two boxes intersect
    auto big = inner->insert(std::make_shared<Rect>(100.0f, 100.0f));
    big->fill = rgb255(255, 0, 0);
    big->y = -20.0f;
    draw();
    expectColour(at(45, 15), 255, 0, 0);   // inside both boxes
    expectColour(at(35, 15), 255, 255, 255); // left of the inner box
    expectColour(at(65, 15), 255, 255, 255); // right of the outer box
    expectColour(at(45, 65), 255, 255, 255); // below the outer box
    expectColour(at(45, 5), 255, 255, 255);  // above the outer box
    rect(80, 80, 10, 10, rgb255(0, 0, 255)); // drawing after the group is clipped no more
    draw();
    expectColour(at(85, 85), 0, 0, 255);
}

TEST_F(RenderFixture, VerticalGradientRunsFromTopToBottomColour)
{
    auto r = rect(0, 0, 100, 100, black);
    r->gradient = Gradient{rgb255(0, 0, 0), rgb255(255, 255, 255)};
    draw();
    expectColour(at(50, 0.5f), 1, 1, 1, 4);
    expectColour(at(50, 50), 128, 128, 128, 4);
    expectColour(at(50, 99.5f), 254, 254, 254, 4);
    expectColour(at(10, 25), 64, 64, 64, 4); // the same at every x
}

TEST_F(RenderFixture, AnchorsScaleAndRotationPlaceTheBox)
{
    auto centred = rect(20, 20, 10, 10, rgb255(0, 0, 255));
    centred->anchorX = 0.5f;
    centred->anchorY = 0.5f; // covers 15..25
    auto scaled = rect(50, 0, 5, 5, rgb255(0, 255, 0));
    scaled->xScale = 2.0f; // covers x 50..60
    auto turned = rect(80, 20, 20, 4, rgb255(255, 0, 0));
    turned->anchorX = 0.5f;
    turned->anchorY = 0.5f;
    turned->rotation = 90.0f; // stands upright: x 78..82, y 10..30
    draw();
    expectColour(at(16, 16), 0, 0, 255);
    expectColour(at(14, 14), 255, 255, 255);
    expectColour(at(58, 2), 0, 255, 0);
    expectColour(at(61, 2), 255, 255, 255);
    expectColour(at(80, 12), 255, 0, 0);
    expectColour(at(71, 20), 255, 255, 255);
}

// A scrolled list of rows, each a fill with a divider along its top, over a blue page.
// Rows, dividers and offsets fall between pixels (as whole units do where the output is
// not a whole number of pixels per unit); adjacent boxes still share their edge, so no
// pixel of the page shows between them. One row is a gradient, drawn as geometry.
TEST_F(RenderFixture, AdjacentBoxesAtFractionalOffsetsLeaveNoGap)
{
    constexpr float top = 7.3f;
    constexpr float rowHeight = 12.85f;
    constexpr int rows = 6;
    rect(0, 0, 100, 100, rgb255(0, 0, 255));
    auto scrolled = stage.root().insert(std::make_shared<Group>());
    for (int k = 0; k < rows; ++k) {
        auto row = scrolled->insert(std::make_shared<Group>());
        row->y = top + rowHeight * static_cast<float>(k);
        auto fill = row->insert(std::make_shared<Rect>(100.0f, rowHeight));
        fill->fill = rgb255(255, 0, 0);
        if (k == 3) {
            fill->gradient = Gradient{rgb255(255, 0, 0), rgb255(255, 0, 0)};
        }
        row->insert(std::make_shared<Rect>(100.0f, 0.85f))->fill = black;
    }
    for (const float offset : {0.0f, 0.25f, 0.3f, 0.5f, 0.77f, -0.25f, -4.61f, 1.13f}) {
        SCOPED_TRACE(offset);
        scrolled->y = offset;
        draw();
        const int first = static_cast<int>(std::lround((top + offset) * 2.0f));
        const int end = static_cast<int>(std::lround((top + rowHeight * rows + offset) * 2.0f));
        for (int y = first; y < end; ++y) {
            EXPECT_EQ(target.pixel(50, y)[2], 0) << "the page shows at pixel row " << y;
        }
        EXPECT_EQ(target.pixel(50, first - 1)[2], 255);
        EXPECT_EQ(target.pixel(50, end)[2], 255);
    }
}

// A translucent box larger than the tile the software renderer fades over it: blended
// once everywhere, the seams between tiles included, and only inside its box.
TEST_F(RenderFixture, ALargeTranslucentBoxIsBlendedOnceEverywhere)
{
    rect(0, 0, 100, 100, rgb255(0, 0, 255));
    rect(1.0f, 0.0f, 98.5f, 100.0f, Color{1.0f, 0.0f, 0.0f, 0.5f});
    OffscreenTarget big{area, 6.0f}; // 600 × 600 pixels: more than two tiles each way
    Renderer drawer{big, *text, images};
    drawer.draw(stage);
    int wrong = 0;
    for (int y = 0; y < 600; y += 3) {
        for (int x = 6; x < 597; ++x) {
            const Rgba p = big.pixel(x, y);
            wrong += std::abs(p[0] - 128) > 2 || p[1] != 0 || std::abs(p[2] - 127) > 2 ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0);
    expectColour(big.pixel(5, 300), 0, 0, 255);
    expectColour(big.pixel(597, 300), 0, 0, 255);
}

// Signed distance of a point from a rounded box's edge, negative inside.
float roundedBoxDistance(float x, float y, float left, float top, float w, float h, float radius)
{
    const float dx = std::abs(x - (left + w / 2.0f)) - (w / 2.0f - radius);
    const float dy = std::abs(y - (top + h / 2.0f)) - (h / 2.0f - radius);
    const float outside = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f));
    return outside + std::min(std::max(dx, dy), 0.0f) - radius;
}

// A large rounded box's inside is drawn in pieces; at any position every pixel well
// inside has the fill's colour, opaque or blended once, and every pixel well outside
// the background's.
TEST_F(RenderFixture, ALargeRoundedBoxIsEvenInsideAndClearOutside)
{
    const Color translucent{0.0f, 0.0f, 0.0f, 0.5f};
    for (const Color fill : {rgb255(255, 0, 0), translucent}) {
        for (const float offset : {0.0f, 0.3f, 0.55f}) {
            SCOPED_TRACE(offset);
            stage.root().removeAll();
            auto box = rect(10.0f + offset, 12.0f + offset, 70.0f, 55.3f, fill);
            box->cornerRadius = 9.0f;
            draw();
            const Rgba inside = fill.a < 1.0f ? Rgba{128, 128, 128, 255} : Rgba{255, 0, 0, 255};
            int wrong = 0;
            for (int y = 0; y < 200; ++y) {
                for (int x = 0; x < 200; ++x) {
                    const float d = roundedBoxDistance((static_cast<float>(x) + 0.5f) / 2.0f,
                                                       (static_cast<float>(y) + 0.5f) / 2.0f, box->x, box->y,
                                                       70.0f, 55.3f, 9.0f);
                    const Rgba p = target.pixel(x, y);
                    const auto near = [&p](const Rgba& want) {
                        return std::abs(p[0] - want[0]) <= 2 && std::abs(p[1] - want[1]) <= 2 &&
                               std::abs(p[2] - want[2]) <= 2;
                    };
                    if ((d < -0.75f && !near(inside)) || (d > 0.75f && !near(Rgba{255, 255, 255, 255}))) {
                        ++wrong;
                    }
                }
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST_F(RenderFixture, StrokeAndRoundedCorners)
{
    auto framed = rect(10, 10, 30, 30, white);
    framed->stroke = rgb255(0, 0, 255);
    framed->strokeWidth = 4.0f; // 8..12 on the left edge
    auto round = rect(50, 10, 40, 40, rgb255(255, 0, 0));
    round->cornerRadius = 10.0f;
    draw();
    expectColour(at(9, 25), 0, 0, 255);
    expectColour(at(11, 25), 0, 0, 255);
    expectColour(at(25, 25), 255, 255, 255);
    expectColour(at(70, 30), 255, 0, 0);
    expectColour(at(51, 11), 255, 255, 255); // cut off by the corner
    expectColour(at(51, 30), 255, 0, 0);     // the straight edge is filled
}

// Pixels of the box (in output pixels) whose colour lies strictly between a red fill
// and the white background: the smoothed rim of a red shape.
int rimPixels(const OffscreenTarget& target, int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Rgba p = target.pixel(x, y);
            n += p[0] > 250 && p[1] > 10 && p[1] < 245 ? 1 : 0;
        }
    }
    return n;
}

// The software renderer puts geometry on whole pixels, so there a rounded shape's
// straight edge on a pixel boundary shows its rim as one half-covered row outside.
TEST_F(RenderFixture, CurvedAndTurnedEdgesAreSmoothAndUprightBoxesOnWholePixelsCrisp)
{
    const Color red = rgb255(255, 0, 0);
    auto circle = rect(10, 10, 40, 40, red);
    circle->cornerRadius = 20.0f;
    auto rounded = rect(55, 10, 40, 30, red);
    rounded->cornerRadius = 8.0f;
    auto ring = rect(60, 60, 30, 30, white);
    ring->stroke = red;
    ring->strokeWidth = 3.0f;
    ring->cornerRadius = 15.0f;
    auto turned = rect(30, 75, 30, 10, red);
    turned->anchorX = 0.5f;
    turned->anchorY = 0.5f;
    turned->rotation = 30.0f;
    auto gradient = rect(5, 92, 40, 6, red);
    gradient->gradient = Gradient{red, red};
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        OffscreenTarget shot{area, static_cast<float>(scale)};
        Renderer drawer{shot, *text, images};
        drawer.draw(stage);
        const auto px = [scale](float units) { return static_cast<int>(units * static_cast<float>(scale)); };
        // Along a circle's rim about one pixel in every output pixel of its length is blended.
        const double circumference = 2.0 * 3.14159 * 20.0 * scale;
        EXPECT_GT(rimPixels(shot, px(8), px(8), px(52), px(52)), circumference * 0.6);
        EXPECT_GT(rimPixels(shot, px(58), px(58), px(92), px(92)), 2.0 * circumference * 0.75 * 0.6);
        EXPECT_GT(rimPixels(shot, px(10), px(60), px(50), px(90)), 2 * 30 * scale);
        // The diagonal of the circle crosses its edge (at 44.1) through a blended pixel.
        int blended = 0;
        for (int i = px(40); i < px(48); ++i) {
            const Rgba p = shot.pixel(i, i);
            blended += p[1] > 10 && p[1] < 245 ? 1 : 0;
        }
        EXPECT_GE(blended, 1);
        // An upright box on whole pixels keeps crisp edges, gradient or not.
        EXPECT_EQ(rimPixels(shot, px(4), px(91), px(46), px(99)), 0);
        expectColour(shot.pixel(px(5), px(92)), 255, 0, 0);
        expectColour(shot.pixel(px(5), px(92) - 1), 255, 255, 255);
        // The rounded rect's straight edge is solid from its first row inside.
        expectColour(shot.pixel(px(75), px(10)), 255, 0, 0);
    }
}

TEST_F(RenderFixture, TurnedImagesAreFilteredLinearly)
{
    auto image = stage.root().insert(std::make_shared<Image>("images/swatch.png", 40.0f, 20.0f));
    image->anchorX = 0.5f;
    image->anchorY = 0.5f;
    image->x = 50.0f;
    image->y = 75.0f;
    image->rotation = 90.0f; // the bands now run down: green from y 55, orange from 65
    draw();
    expectColour(at(50, 60), 116, 185, 23, 8);
    expectColour(at(50, 70), 242, 133, 2, 8);
    int between = 0; // the texture is stretched 2 times: linear filtering blends the bands' border
    for (int y = 124; y < 136; ++y) {
        const Rgba p = target.pixel(100, y);
        between += p[0] > 126 && p[0] < 232 ? 1 : 0;
    }
    EXPECT_GE(between, 1);
}

TEST_F(RenderFixture, ImagesWithSizeAndTintAndSpriteFrames)
{
    auto image = stage.root().insert(std::make_shared<Image>("images/swatch.png", 40.0f, 20.0f));
    auto tinted = stage.root().insert(std::make_shared<Image>("images/swatch.png", 80.0f, 20.0f));
    tinted->y = 30.0f;
    tinted->tint = Color{1.0f, 0.5f, 0.0f, 1.0f};
    auto sprite = stage.root().insert(
        std::make_shared<Sprite>(SpriteSheet{"images/swatch.png", 4, 400.0, 0}, 20.0f, 20.0f));
    sprite->y = 60.0f;
    sprite->setFrame(2);
    draw();
    expectColour(at(5, 10), 116, 185, 23);
    expectColour(at(15, 10), 242, 133, 2);
    expectColour(at(25, 10), 35, 97, 78);
    expectColour(at(75, 40), 255, 128, 0); // white band, tinted; the image is stretched to 80 wide
    expectColour(at(10, 70), 242, 133, 2); // frame 2 is the orange band
    sprite->setFrame(3);
    draw();
    expectColour(at(10, 70), 35, 97, 78);
}

// The largest difference in any colour channel between the drawn box and the same box
// drawn by scaling the file's full texture, as the renderer did before it kept scaled copies.
int largestDifferenceFromScaledCopy(const OffscreenTarget& drawn, const std::filesystem::path& file, SDL_Rect box)
{
    OffscreenTarget reference{ContentArea{100.0f, 100.0f, 0.5f}, 2.0f};
    SDL_Renderer* r = reference.sdlRenderer();
    SurfacePtr surface(IMG_Load(file.string().c_str()));
    TexturePtr texture(SDL_CreateTextureFromSurface(r, surface.get()));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
    SDL_RenderClear(r);
    SDL_RenderCopy(r, texture.get(), nullptr, &box);
    int largest = 0;
    for (int y = box.y; y < box.y + box.h; ++y) {
        for (int x = box.x; x < box.x + box.w; ++x) {
            const Rgba a = drawn.pixel(x, y);
            const Rgba b = reference.pixel(x, y);
            for (int c = 0; c < 3; ++c) {
                largest = std::max(largest, std::abs(a[c] - b[c]));
            }
        }
    }
    return largest;
}

TEST_F(RenderFixture, ImagesDrawnSmallerThanTheirFileComeFromAScaledCopyThatFollowsTheSize)
{
    const std::filesystem::path file = imageFolder.path() / "images/large.png";
    ASSERT_TRUE(test::writeBandsPng(file, {{116, 185, 23}, {242, 133, 2}, {35, 97, 78}, {255, 255, 255}}, 40, 80));
    auto image = stage.root().insert(std::make_shared<Image>("images/large.png", 40.0f, 20.0f)); // 160 × 80 file
    image->exactFile = true;
    image->x = 10.0f;
    image->y = 10.0f;
    draw();
    EXPECT_EQ(renderer.scaledImageCount(), 1u);
    EXPECT_LE(largestDifferenceFromScaledCopy(target, file, SDL_Rect{20, 20, 80, 40}), 2);
    expectColour(at(14, 20), 116, 185, 23);
    expectColour(at(44, 20), 255, 255, 255);
    draw(); // the same size: the copy is reused
    EXPECT_EQ(renderer.scaledImageCount(), 1u);

    image->setSize(60.0f, 30.0f); // a new size: drawn at it, the old copy dropped
    draw();
    EXPECT_EQ(renderer.scaledImageCount(), 1u);
    EXPECT_LE(largestDifferenceFromScaledCopy(target, file, SDL_Rect{20, 20, 120, 60}), 2);
    expectColour(at(64, 30), 255, 255, 255); // the white band now reaches x 70
    expectColour(at(40, 30), 35, 97, 78);

    images.release("images/large.png");
    EXPECT_EQ(renderer.scaledImageCount(), 0u);
}

// A page of pictures scrolled past and back finds every copy it made: they are kept
// while they fit the cache's pixel budget, and only a copy beyond it pushes the least
// recently drawn out.
TEST_F(RenderFixture, ScaledCopiesAreKeptWithinTheirPixelBudget)
{
    const std::vector<std::array<Uint8, 3>> bands{{116, 185, 23}, {255, 255, 255}};
    std::vector<ImagePtr> pictures;
    for (int i = 0; i < 12; ++i) {
        const std::string name = "images/picture" + std::to_string(i) + ".png";
        ASSERT_TRUE(test::writeBandsPng(imageFolder.path() / name, bands, 80, 80)); // 160 × 80
        pictures.push_back(stage.root().insert(std::make_shared<Image>(name, 40.0f, 20.0f)));
        pictures.back()->exactFile = true;
    }
    const auto drawOnly = [&](const ImagePtr& shown) {
        for (const ImagePtr& picture : pictures) {
            picture->isVisible = picture == shown;
        }
        draw();
    };
    for (const ImagePtr& picture : pictures) {
        drawOnly(picture);
    }
    EXPECT_EQ(renderer.scaledImageCount(), pictures.size());

    // One copy of more pixels than the budget holds leaves only itself.
    ASSERT_TRUE(test::writeBandsPng(imageFolder.path() / "images/huge.png", bands, 800, 1400)); // 1600 × 1400
    auto huge = stage.root().insert(std::make_shared<Image>("images/huge.png", 780.0f, 680.0f)); // 1560 × 1360
    huge->exactFile = true;
    huge->x = -300.0f;
    huge->y = -300.0f;
    pictures.push_back(huge);
    drawOnly(huge);
    EXPECT_EQ(renderer.scaledImageCount(), 1u);
    expectColour(at(10, 10), 116, 185, 23); // the green half reaches x 90
    expectColour(at(95, 10), 255, 255, 255);
}

TEST_F(RenderFixture, AMissingImageDrawsAPlaceholder)
{
    ::testing::internal::CaptureStderr();
    auto image = stage.root().insert(std::make_shared<Image>("images/nothing.png", 40.0f, 40.0f));
    draw();
    draw();
    const std::string traces = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(traces.find("images/nothing.png"), traces.rfind("images/nothing.png"));
    const Rgba inside = at(30, 10); // off the cross
    EXPECT_LT(inside[0], 240);
    EXPECT_EQ(inside[0], inside[1]);
    expectColour(at(50, 50), 255, 255, 255);
}

int darkPixelsIn(const OffscreenTarget& target, int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            n += target.pixel(x, y)[0] < 128 ? 1 : 0;
        }
    }
    return n;
}

// A text below the screen costs no rasterising; one reaching into it is drawn.
TEST_F(RenderFixture, ATextWhollyOutsideTheScreenIsSkippedAndOneAtItsEdgeDrawn)
{
    auto below = stage.root().insert(std::make_shared<Text>(text, "Il", TextStyle{"KelvoSansOffice-Bold", 20.0f}));
    below->y = 200.0f;
    draw();
    EXPECT_EQ(renderer.cachedTextCount(), 0u);
    below->y = 90.0f;
    draw();
    EXPECT_EQ(renderer.cachedTextCount(), 1u);
    EXPECT_GT(darkPixelsIn(target, 0, 180, 40, 200), 0);
}

TEST_F(RenderFixture, TextsAreDrawnAlignedInTheirBoxAndCached)
{
    auto left = stage.root().insert(std::make_shared<Text>(text, "Il", TextStyle{"KelvoSansOffice-Bold", 20.0f}, 100.0f,
                                                           TextAlign::left));
    auto right = stage.root().insert(std::make_shared<Text>(text, "Il", TextStyle{"KelvoSansOffice-Bold", 20.0f},
                                                            100.0f, TextAlign::right));
    right->y = 50.0f;
    draw();
    EXPECT_GT(darkPixelsIn(target, 0, 0, 40, 60), 20);
    EXPECT_EQ(darkPixelsIn(target, 100, 0, 200, 60), 0);
    EXPECT_EQ(darkPixelsIn(target, 0, 100, 100, 160), 0);
    EXPECT_GT(darkPixelsIn(target, 160, 100, 200, 160), 20);
    EXPECT_EQ(renderer.cachedTextCount(), 2u);
    draw();
    EXPECT_EQ(renderer.cachedTextCount(), 2u);
    right->setText("lI");
    draw();
    EXPECT_EQ(renderer.cachedTextCount(), 3u); // the old entry goes once unused for a while
    right->alpha = 0.0f;
    draw();
    EXPECT_EQ(darkPixelsIn(target, 0, 100, 200, 160), 0);
}

TEST_F(RenderFixture, CapturesThePictureAsPng)
{
    rect(0, 0, 50, 100, rgb255(0, 128, 255));
    draw();
    const std::filesystem::path png = documents.path() / "shot.png";
    ASSERT_TRUE(target.savePng(png));
    SurfacePtr loaded(IMG_Load(png.string().c_str()));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->w, 200);
    EXPECT_EQ(loaded->h, 200);
    Uint32 value = 0;
    SDL_memcpy(&value, loaded->pixels, loaded->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, loaded->format, &r, &g, &b);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g, 128);
    EXPECT_EQ(b, 255);
}

} // namespace
} // namespace olv
