// The search's two lists on the shipped database and on a synthetic one of 20,000
// recipes: opening the result list with every recipe (its first entry up to the first
// frame, and coming back to it from a recipe) beside the bare read of the same
// records; scrolling frames of each list on a phone at scale 2 (mean, median, 99th
// percentile and worst frame); opening the chefs list beside its statement.
#include "bench_set_up.h"
#include "bench_app.h"
#include "frame_times.h"
#include "search/scenes/R2_rezepteliste.h"
#include "search/scenes/R5_kochpatenliste.h"
#include "search/search_scenes.h"
#include "shell/database/mentor_rows.h"
#include "shell/database/recipe_list_rows.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace olv {
namespace {

namespace fs = std::filesystem;

// Some favourites and fresh recipes, so that rows show both marks.
void markSomeRecipes(const Database& db)
{
    requireSetUp(db.execute("UPDATE olvapp_recipe SET favorite = '1' WHERE uid % 7 = 0") &&
                     db.execute("UPDATE olvapp_recipe SET fresh = '1' WHERE uid % 11 = 0"),
                 "marking favourites and fresh recipes");
}

const BenchDatabase& shippedDatabase()
{
    static const BenchDatabase file(fs::temp_directory_path() / "olvapp-bench-lists-shipped.sqlite", false,
                                    markSomeRecipes);
    return file;
}

const BenchDatabase& largeDatabase()
{
    static const BenchDatabase file(fs::temp_directory_path() / "olvapp-bench-lists-large.sqlite", true,
                                    markSomeRecipes);
    return file;
}

std::vector<std::int64_t> allRecipesByTitle(const Database& db)
{
    std::vector<std::int64_t> uids;
    Statement rows = db.prepare("SELECT uid FROM olvapp_recipe ORDER BY title");
    while (rows.next()) {
        uids.push_back(rows.integerOr("uid", 0));
    }
    return uids;
}

// The app on a phone at scale 2 with the search's scenes, on the given database, and
// the result list holding every recipe.
struct ListApp : BenchApp {
    explicit ListApp(Database db)
    {
        app.olvDataBase() = std::move(db);
        registerSearchScenes(app);
        NavigationState& state = app.navigationState();
        state.searchRecipeList = SharedList<std::int64_t>(allRecipesByTitle(app.olvDataBase()));
        state.searchRecipeAmount = static_cast<int>(state.searchRecipeList.size());
    }

    void show(const std::string& name)
    {
        app.scenes().switchToScene(name, SceneTransition::none, 0);
        host.advance(16);
        host.platform().render();
    }

    TableView& table(const std::string& name)
    {
        Scene* scene = app.scenes().scene(name);
        if (auto* list = dynamic_cast<R2_rezepteliste*>(scene)) {
            return *list->table();
        }
        return *dynamic_cast<R5_kochpatenliste&>(*scene).table();
    }
};

void readAllRecords(benchmark::State& state, const BenchDatabase& file)
{
    auto db = openOrSkip(state, file);
    if (!db) {
        return;
    }
    const std::vector<std::int64_t> uids = allRecipesByTitle(*db);
    for (auto _ : state) {
        benchmark::DoNotOptimize(readRecipeListRows(*db, uids, R2_rezepteliste::titleCutPhone));
    }
    state.SetLabel(std::to_string(uids.size()) + " records");
}

// Every entry is a first one, of a new list with the same uids: the rows found, the
// table and the rows in view drawn.
void openResultList(benchmark::State& state, const BenchDatabase& file)
{
    auto db = openOrSkip(state, file);
    if (!db) {
        return;
    }
    ListApp list(std::move(*db));
    list.show("R2_rezepteliste");
    NavigationState& navigation = list.app.navigationState();
    const std::vector<std::int64_t> uids = navigation.searchRecipeList.items();
    for (auto _ : state) {
        state.PauseTiming();
        navigation.searchRecipeList = SharedList<std::int64_t>(uids);
        state.ResumeTiming();
        list.app.scenes().reenterScene("R2_rezepteliste");
        list.host.platform().render();
    }
    state.SetLabel(std::to_string(list.table("R2_rezepteliste").rowCount()) + " rows");
}

// Back from a recipe: the same list entered again, up to its first frame.
void reenterResultList(benchmark::State& state, const BenchDatabase& file)
{
    auto db = openOrSkip(state, file);
    if (!db) {
        return;
    }
    ListApp list(std::move(*db));
    list.show("R2_rezepteliste");
    for (auto _ : state) {
        list.app.scenes().reenterScene("R2_rezepteliste");
        list.host.platform().render();
    }
    state.SetLabel(std::to_string(list.table("R2_rezepteliste").rowCount()) + " rows");
}

// A fast scroll, 32 units a frame (the speed limit), with the rows that come into view drawn.
void scrollFrames(benchmark::State& state, const BenchDatabase& file, const std::string& scene)
{
    auto db = openOrSkip(state, file);
    if (!db) {
        return;
    }
    ListApp list(std::move(*db));
    list.show(scene);
    TableView& table = list.table(scene);
    FrameTimes frames;
    for (auto _ : state) {
        frames.measure([&] { scrollListFrame(table, list.host); });
    }
    frames.report(state);
    state.SetLabel(std::to_string(table.rowCount()) + " rows, 640x1138 software");
}

void BM_ReadResultRecordsShipped(benchmark::State& state) { readAllRecords(state, shippedDatabase()); }
BENCHMARK(BM_ReadResultRecordsShipped)->Unit(benchmark::kMillisecond);

void BM_OpenResultListShipped(benchmark::State& state) { openResultList(state, shippedDatabase()); }
BENCHMARK(BM_OpenResultListShipped)->Unit(benchmark::kMillisecond);

void BM_ReadResultRecordsSynthetic20000(benchmark::State& state) { readAllRecords(state, largeDatabase()); }
BENCHMARK(BM_ReadResultRecordsSynthetic20000)->Unit(benchmark::kMillisecond);

void BM_OpenResultListSynthetic20000(benchmark::State& state) { openResultList(state, largeDatabase()); }
BENCHMARK(BM_OpenResultListSynthetic20000)->Unit(benchmark::kMillisecond);

void BM_ReenterResultListSynthetic20000(benchmark::State& state) { reenterResultList(state, largeDatabase()); }
BENCHMARK(BM_ReenterResultListSynthetic20000)->Unit(benchmark::kMillisecond);

void BM_ScrollResultListFrameSynthetic20000(benchmark::State& state)
{
    scrollFrames(state, largeDatabase(), "R2_rezepteliste");
}
BENCHMARK(BM_ScrollResultListFrameSynthetic20000)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_ScrollChefsListFrameShipped(benchmark::State& state)
{
    scrollFrames(state, shippedDatabase(), "R5_kochpatenliste");
}
BENCHMARK(BM_ScrollChefsListFrameShipped)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_ReadChefRecordsShipped(benchmark::State& state)
{
    auto db = openOrSkip(state, shippedDatabase());
    if (!db) {
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(readMentorRows(*db, R5_kochpatenliste::descriptionCutPhone));
    }
}
BENCHMARK(BM_ReadChefRecordsShipped)->Unit(benchmark::kMillisecond);

// Loaded afresh each time, as after the history rules unloaded it.
void BM_OpenChefsListShipped(benchmark::State& state)
{
    auto db = openOrSkip(state, shippedDatabase());
    if (!db) {
        return;
    }
    ListApp list(std::move(*db));
    list.show("R2_rezepteliste");
    for (auto _ : state) {
        state.PauseTiming();
        list.app.scenes().unloadScene("R5_kochpatenliste");
        list.host.advance(16);
        state.ResumeTiming();
        list.show("R5_kochpatenliste");
        state.PauseTiming();
        list.show("R2_rezepteliste");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenChefsListShipped)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace olv
