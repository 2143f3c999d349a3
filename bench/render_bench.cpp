#include "bench_app.h"
#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/testing/temp_dir.h"

#include <benchmark/benchmark.h>

#include <string>

namespace olv {
namespace {

// A page like the app's lists: 20 rows, each a group holding a background rect, a
// gradient button, a rounded marker, an image and texts: 300 objects, 100 of them texts.
void buildListPage(Platform& platform)
{
    Group& root = platform.stage().root();
    const float width = platform.contentArea().width;
    int objects = 0;
    for (int row = 0; objects < 300; ++row) {
        auto group = root.insert(std::make_shared<Group>());
        group->y = static_cast<float>(row) * 28.0f;
        ++objects;
        auto background = group->insert(std::make_shared<Rect>(width, 27.0f));
        background->fill = rgb255(227, 241, 209);
        auto button = group->insert(std::make_shared<Rect>(60.0f, 20.0f));
        button->x = 250.0f;
        button->gradient = Gradient{rgb255(106, 185, 0), rgb255(64, 112, 0)};
        auto marker = group->insert(std::make_shared<Rect>(12.0f, 12.0f));
        marker->cornerRadius = 4.0f;
        marker->x = 4.0f;
        marker->alpha = 0.8f;
        auto icon = group->insert(std::make_shared<Image>("images/icon_list_favorite2.png", 20.0f, 20.0f));
        icon->x = 220.0f;
        objects += 4;
        for (int t = 0; t < 5 && objects < 300; ++t, ++objects) {
            auto text = group->insert(std::make_shared<Text>(platform.textEngine(),
                                                             "Zeile " + std::to_string(row) + "." + std::to_string(t),
                                                             TextStyle{"KelvoSansOffice", 12.0f}));
            text->x = 20.0f + static_cast<float>(t) * 40.0f;
            text->y = 6.0f;
        }
    }
}

// A menu as the overlay menu is during its fade: a dimming pane over the screen and a
// panel of rows, each a background, a round marker and a text: 50 objects in one
// group at half opacity, so the group is composed as one layer.
void buildFadingMenu(Platform& platform)
{
    auto menu = platform.stage().root().insert(std::make_shared<Group>());
    menu->alpha = 0.5f;
    auto backdrop = menu->insert(std::make_shared<Rect>(platform.contentArea().width, platform.contentArea().height));
    backdrop->fill = Color{0.0f, 0.0f, 0.0f, 0.6f};
    auto panel = menu->insert(std::make_shared<Rect>(280.0f, 420.0f));
    panel->x = 20.0f;
    panel->y = 60.0f;
    panel->cornerRadius = 8.0f;
    panel->fill = white;
    for (int row = 0; row < 16; ++row) {
        const float y = 70.0f + static_cast<float>(row) * 25.0f;
        auto background = menu->insert(std::make_shared<Rect>(260.0f, 23.0f));
        background->x = 30.0f;
        background->y = y;
        background->fill = rgb255(227, 241, 209);
        auto marker = menu->insert(std::make_shared<Rect>(12.0f, 12.0f));
        marker->x = 36.0f;
        marker->y = y + 5.0f;
        marker->cornerRadius = 6.0f;
        marker->fill = rgb255(106, 185, 0);
        auto text = menu->insert(std::make_shared<Text>(platform.textEngine(), "Eintrag " + std::to_string(row),
                                                        TextStyle{"KelvoSansOffice", 14.0f}));
        text->x = 56.0f;
        text->y = y + 3.0f;
    }
}

// Frames of a phone at scale 2 showing what `build` puts on the stage.
void renderPhoneFrames(benchmark::State& state, void (*build)(Platform&), const char* label)
{
    TempDir documents;
    PlatformConfig config = benchPhoneConfig();
    config.documentsDir = documents.path();
    Platform platform(config);
    build(platform);
    platform.render(); // texts rasterised once, as after the first frame on screen
    for (auto _ : state) {
        platform.render();
    }
    state.SetLabel(label);
}

void BM_RenderPhoneFrame(benchmark::State& state)
{
    renderPhoneFrames(state, buildListPage, "300 objects, 100 texts, 640x1138 software");
}
BENCHMARK(BM_RenderPhoneFrame)->Unit(benchmark::kMillisecond);

void BM_RenderPhoneFadingMenuFrame(benchmark::State& state)
{
    renderPhoneFrames(state, buildFadingMenu, "a 50-object group at alpha 0.5, 640x1138 software");
}
BENCHMARK(BM_RenderPhoneFadingMenuFrame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace olv
