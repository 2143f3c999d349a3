// Adding an own ingredient: building P2_zutaten (its nine letter-group queries, the
// layout and the first frame) and submitting a typed text (the word table, both
// lookups and the picker built), on the shipped database and on a synthetic one of
// 20,000 recipes, beside the bare statements.
#include "bench_app.h"
#include "bench_database.h"
#include "planner/own_ingredient_rows.h"
#include "planner/planner_scenes.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

namespace olv {
namespace {

namespace fs = std::filesystem;

// A text that no title begins with: both lookups run to their end.
constexpr const char* typedText = "Kerzenwachs";

const BenchDatabase& shippedFile()
{
    static const BenchDatabase file(fs::temp_directory_path() / "olvapp-own-ingredient-shipped.sqlite", false);
    return file;
}

const BenchDatabase& syntheticFile()
{
    static const BenchDatabase file(fs::temp_directory_path() / "olvapp-own-ingredient-20000.sqlite", true);
    return file;
}

// The app with the planner's scenes registered and the file open.
struct AddingBenchApp : PhoneBenchApp {
    explicit AddingBenchApp(Database db) : PhoneBenchApp(std::move(db), registerPlannerScenes) {}

    void enterAdding() { app.scenes().switchToScene("P2_zutaten", SceneTransition::none, 0); }
    void leave()
    {
        app.scenes().switchToScene("R1_suche", SceneTransition::none, 0);
        host.advance(20);
        app.scenes().unloadScene("P2_zutaten");
        app.scenes().unloadScene("P3_mengeeinheit");
    }
};

void letterGroupQueries(benchmark::State& state, const BenchDatabase& file)
{
    auto db = openOrSkip(state, file);
    if (!db) {
        return;
    }
    for (auto _ : state) {
        for (std::string_view letters : letterGroups) {
            benchmark::DoNotOptimize(readLetterGroup(*db, letters));
        }
    }
}

void typedLookup(benchmark::State& state, const BenchDatabase& file)
{
    auto db = openOrSkip(state, file);
    if (!db) {
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(chooseTypedIngredient(*db, typedText));
    }
}

void buildAdding(benchmark::State& state, const BenchDatabase& file)
{
    auto db = openOrSkip(state, file);
    if (!db) {
        return;
    }
    AddingBenchApp bench(std::move(*db));
    for (auto _ : state) {
        bench.enterAdding();
        bench.host.platform().render();
        state.PauseTiming();
        bench.leave();
        state.ResumeTiming();
    }
}

// Return on a typed text: the lookups, then the picker built and its first frame.
void submitTyped(benchmark::State& state, const BenchDatabase& file)
{
    auto db = openOrSkip(state, file);
    if (!db) {
        return;
    }
    AddingBenchApp bench(std::move(*db));
    for (auto _ : state) {
        state.PauseTiming();
        bench.enterAdding();
        bench.host.focusField();
        TextField* field = bench.host.editedField();
        if (field == nullptr) {
            state.SkipWithError("no text field");
            return;
        }
        field->setText(typedText);
        state.ResumeTiming();
        field->pressReturn();
        bench.host.platform().render();
        state.PauseTiming();
        bench.leave();
        state.ResumeTiming();
    }
}

void BM_LetterGroupQueriesShipped(benchmark::State& state) { letterGroupQueries(state, shippedFile()); }
void BM_LetterGroupQueries20000(benchmark::State& state) { letterGroupQueries(state, syntheticFile()); }
void BM_TypedLookupShipped(benchmark::State& state) { typedLookup(state, shippedFile()); }
void BM_TypedLookup20000(benchmark::State& state) { typedLookup(state, syntheticFile()); }
void BM_BuildAddIngredientShipped(benchmark::State& state) { buildAdding(state, shippedFile()); }
void BM_BuildAddIngredient20000(benchmark::State& state) { buildAdding(state, syntheticFile()); }
void BM_SubmitTypedShipped(benchmark::State& state) { submitTyped(state, shippedFile()); }
void BM_SubmitTyped20000(benchmark::State& state) { submitTyped(state, syntheticFile()); }

} // namespace
} // namespace olv

BENCHMARK(olv::BM_LetterGroupQueriesShipped)->Unit(benchmark::kMillisecond);
BENCHMARK(olv::BM_LetterGroupQueries20000)->Unit(benchmark::kMillisecond);
BENCHMARK(olv::BM_TypedLookupShipped)->Unit(benchmark::kMillisecond);
BENCHMARK(olv::BM_TypedLookup20000)->Unit(benchmark::kMillisecond);
BENCHMARK(olv::BM_BuildAddIngredientShipped)->Unit(benchmark::kMillisecond);
BENCHMARK(olv::BM_BuildAddIngredient20000)->Unit(benchmark::kMillisecond);
BENCHMARK(olv::BM_SubmitTypedShipped)->Unit(benchmark::kMillisecond);
BENCHMARK(olv::BM_SubmitTyped20000)->Unit(benchmark::kMillisecond);
