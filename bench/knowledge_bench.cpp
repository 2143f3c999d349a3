// The golden rules and the lexicon: reading the built-in content, and the scenes from
// their entry to the first frame on the headless phone at scale 2 (the lexicon list,
// the longest entry page, the longest ingredient page, a rule page), and one frame of
// the scrolling lexicon list (aim: under 4 ms). BM_RenderPhoneFrame (render_bench.cpp)
// is the floor: a frame of a 300-object list page.
#include "bench_app.h"
#include "knowledge/L1_lexikonstart.h"
#include "knowledge/golden_rules.h"
#include "knowledge/knowledge_content.h"
#include "knowledge/knowledge_scenes.h"
#include "knowledge/lexicon_data.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace olv {
namespace {

// The app on the headless phone with the knowledge scenes registered; no database is
// needed by them.
struct KnowledgeBench : BenchApp {
    KnowledgeBench() : BenchApp(config()) { registerKnowledgeScenes(app); }

    static PlatformConfig config()
    {
        PlatformConfig c = benchPhoneConfig();
        c.seed = 7;
        return c;
    }

    void show(const std::string& scene)
    {
        app.scenes().switchToScene(scene, SceneTransition::none, 0);
        host.platform().render();
    }
};

// The entry with the most text in its lines.
std::int64_t longestEntry(const std::vector<LexiconDetailTitle>& entries, const std::vector<LexiconDetailInfo>& lines)
{
    std::int64_t longest = lexiconFallbackEntryID;
    std::size_t most = 0;
    for (const LexiconDetailTitle& entry : entries) {
        std::size_t size = entry.includes.size();
        for (const LexiconDetailInfo& line : lines) {
            size += line.contentID == entry.contentID ? line.infoText.size() : 0;
        }
        if (size > most) {
            most = size;
            longest = entry.contentID;
        }
    }
    return longest;
}

void BM_ReadKnowledgeContent(benchmark::State& state)
{
    for (auto _ : state) {
        LexiconData lexicon = readLexiconData(knowledgeContentFiles());
        GoldenRules rules = readGoldenRules(knowledgeContentFiles());
        benchmark::DoNotOptimize(lexicon);
        benchmark::DoNotOptimize(rules);
    }
    state.SetLabel("107 rows, 51 entries, the lines, the overrides and ten rules");
}
BENCHMARK(BM_ReadKnowledgeContent)->Unit(benchmark::kMicrosecond);

// The list is built once per load: every round loads it afresh.
void BM_OpenLexiconList(benchmark::State& state)
{
    KnowledgeBench bench;
    for (auto _ : state) {
        state.PauseTiming();
        bench.show("G1_regelnstart");
        bench.app.scenes().unloadScene("L1_lexikonstart");
        state.ResumeTiming();
        bench.show("L1_lexikonstart");
    }
    state.SetLabel("load, 108 rows, first frame");
}
BENCHMARK(BM_OpenLexiconList)->Unit(benchmark::kMillisecond);

// The entry pages build themselves on every entry: a switch to the page itself re-enters it.
void BM_OpenLongestLexiconEntry(benchmark::State& state)
{
    KnowledgeBench bench;
    const LexiconData& data = lexicondata();
    bench.app.navigationState().lexListLastID = longestEntry(data.lexiconDetailTitle, data.lexiconDetailInfo);
    bench.show("L2_lexikondetail");
    for (auto _ : state) {
        bench.show("L2_lexikondetail");
    }
    state.SetLabel("entry " + std::to_string(bench.app.navigationState().lexListLastID) + ", build and first frame");
}
BENCHMARK(BM_OpenLongestLexiconEntry)->Unit(benchmark::kMillisecond);

void BM_OpenLongestIngredientPage(benchmark::State& state)
{
    KnowledgeBench bench;
    const LexiconData& data = lexicondata();
    NavigationState& navigation = bench.app.navigationState();
    navigation.recipeLexID = longestEntry(data.recipeLexiconDetailTitle, data.recipeLexiconDetailInfo());
    navigation.recipeLexTitle = "Karotten";
    bench.show("R4_lexikondetail");
    for (auto _ : state) {
        bench.show("R4_lexikondetail");
    }
    state.SetLabel("entry " + std::to_string(navigation.recipeLexID) + ", build and first frame");
}
BENCHMARK(BM_OpenLongestIngredientPage)->Unit(benchmark::kMillisecond);

void BM_OpenRulePage(benchmark::State& state)
{
    KnowledgeBench bench;
    bench.app.navigationState().ruleSceneID = 7;
    bench.show("G2_regelndetail");
    for (auto _ : state) {
        bench.show("G2_regelndetail");
    }
    state.SetLabel("rule 7 with its date, build and first frame");
}
BENCHMARK(BM_OpenRulePage)->Unit(benchmark::kMillisecond);

// The list moves by 7 units a frame, down and back, drawing the rows that come near.
void BM_ScrollLexiconListFrame(benchmark::State& state)
{
    KnowledgeBench bench;
    bench.show("L1_lexikonstart");
    auto* list = static_cast<L1_lexikonstart*>(bench.app.scenes().scene("L1_lexikonstart"));
    TableView& table = list->table();
    float step = -7.0f;
    for (auto _ : state) {
        float next = table.contentOffset() + step;
        if (next < table.bottomOffset() || next > table.topOffset()) {
            step = -step;
            next = table.contentOffset() + step;
        }
        table.setContentOffset(next);
        bench.host.platform().render();
    }
    state.SetLabel("one frame at phone scale 2 (aim: under 4 ms)");
}
BENCHMARK(BM_ScrollLexiconListFrame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace olv
