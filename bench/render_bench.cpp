#include "platform/device/device_profiles.h"
#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/platform.h"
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

void BM_RenderPhoneFrame(benchmark::State& state)
{
    TempDir documents;
    PlatformConfig config;
    config.profile = *deviceProfileNamed("iphone");
    config.outputScale = 2.0f;
    config.resourceDir = OLV_BENCH_RESOURCE_DIR;
    config.documentsDir = documents.path();
    config.headless = true;
    Platform platform(config);
    buildListPage(platform);
    platform.render(); // texts rasterised once, as after the first frame on screen
    for (auto _ : state) {
        platform.render();
    }
    state.SetLabel("300 objects, 100 texts, 640x1138 software");
}
BENCHMARK(BM_RenderPhoneFrame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace olv
