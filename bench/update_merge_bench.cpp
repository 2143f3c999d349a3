// Speed of merging a downloaded recipe database of 2,000 and of 20,000 recipes in the
// server's form (no planner columns), into which 50 planner lines, 10 own entries and
// 100 favourites of a live file with ten recipes fewer are carried, and the swap. The
// wall time from each step to the next is printed beside the whole (ms a merge).
#include "dbgen/synthetic_database.h"
#include "shell/database/migrations.h"
#include "shell/database/recipe_database_start.h"
#include "shell/database/recipe_rows.h"
#include "shell/update/merge_downloaded_database.h"
#include "shell/update/update_files.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

// The two template files, made once and removed when the run ends.
struct MergeFiles {
    // The number of recipes in the download; the live file holds ten fewer.
    std::int64_t recipes;
    // The random suffix keeps two runs at the same time out of each other's folder. It is declared
    // before the paths that are built from it.
    fs::path dir = fs::temp_directory_path() / ("olvapp-bench-merge-" + std::to_string(std::random_device()()));
    fs::path liveTemplate = dir / "live.sqlite";
    fs::path downloadTemplate = dir / "download.sqlite";
    fs::path documents = dir / "documents";
    // Stays false on each early return of the constructor, and measureMerge then skips the
    // benchmark.
    bool ready = false;

    explicit MergeFiles(std::int64_t recipeCount) : recipes(recipeCount)
    {
        fs::create_directories(documents);
        // Five lines a recipe, so 2,000 recipes get 10,000 lines. The check at the end of makeLive
        // relies on this ratio.
        if (!olv::generateSyntheticDatabase(downloadTemplate,
                                            {.recipes = recipes, .lines = 5 * recipes, .stepsPerRecipe = 2})
                 .ok) {
            return;
        }
        // Both templates come from one generated file, so a recipe has the same uid in each, and
        // they differ only by what makeLive and makeServerForm change.
        fs::copy_file(downloadTemplate, liveTemplate);
        auto live = olv::Database::open(liveTemplate);
        auto download = olv::Database::open(downloadTemplate);
        if (!live || !download) {
            return;
        }
        ready = makeLive(*live, recipes - 10) && makeServerForm(*download);
    }
    ~MergeFiles()
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // `kept` recipes; ten on the planner with five lines each; ten own entries; 100 favourites.
    static bool makeLive(const olv::Database& live, std::int64_t kept)
    {
        // With 2,000 recipes `kept` is 1,990, so uids 1991 to 2000 go, lines and recipes alike.
        // These ten are what the merge later has to report as fresh.
        if (!olv::runStartUpMigration(live) ||
            !live.execute("DELETE FROM olvapp_ingrediententry WHERE recipe > ?", {kept}) ||
            !live.execute("DELETE FROM olvapp_recipe WHERE uid > ?", {kept})) {
            return false;
        }
        for (int uid = 100; uid < 110; ++uid) {
            if (!olv::putRecipeOnPlanner(live, uid) || !olv::setRecipePortions(live, uid, 6, 4.0)) {
                return false;
            }
        }
        // Recipe 0 marks an entry that belongs to no recipe. Each uid is one above the current
        // maximum, so it cannot collide with an existing line.
        for (int i = 0; i < 10; ++i) {
            if (!live.execute("INSERT INTO olvapp_ingrediententry (uid, recipe, ingredient, unit, amount, "
                              "amount_planner, title_add, onplanner, buy) VALUES "
                              "((SELECT MAX(uid) + 1 FROM olvapp_ingrediententry), 0, 9999, 60, 1, 1, ?, 1, 1)",
                              {"Eigene Zutat " + std::to_string(i)})) {
                return false;
            }
        }
        // Runs over 1, 11, 21 and so on up to 991, which makes 100 recipes.
        for (int uid = 1; uid <= 1000; uid += 10) {
            if (!olv::setRecipeFavorite(live, uid, true)) {
                return false;
            }
        }
        // Ten planned recipes with five lines each give 50; the own entries have recipe 0 and are
        // not counted. Any other number leaves the templates not ready, so no merge is timed on
        // the wrong load.
        return live.count("SELECT COUNT(*) FROM olvapp_ingrediententry WHERE recipe > 0 AND onplanner = 1") == 50;
    }

    static bool makeServerForm(const olv::Database& download)
    {
        // Ingredient 9999 goes as well, the one the live file's own entries refer to, so the
        // download arrives without it.
        return download.runScript("ALTER TABLE olvapp_ingrediententry DROP COLUMN amount_planner;"
                                  "ALTER TABLE olvapp_ingrediententry DROP COLUMN title_add;"
                                  "ALTER TABLE olvapp_ingrediententry DROP COLUMN onplanner;"
                                  "ALTER TABLE olvapp_ingrediententry DROP COLUMN buy;"
                                  "DELETE FROM olvapp_ingredient WHERE uid = 9999;")
            .ok;
    }
};

// The wall time spent from each merge step to the next, summed over the runs.
class StepTimes {
public:
    // The returned probe holds a pointer to this object, which must therefore outlive the merge it
    // is passed to.
    olv::MergeProbe probe()
    {
        return [this](olv::MergeStep step, const olv::Database*) { reached(step); };
    }
    // Ends the current step (the merge returned).
    void stop() { reached(std::nullopt); }

    void report(benchmark::State& state) const
    {
        // Indexed by the numeric value of MergeStep, so the order must match that enum; a step
        // added there needs its name at the same place here.
        const char* names[] = {"header",   "open",   "migrate", "read_user", "plan_recipes",
                               "plan_lines", "own",  "fresh",   "favorites", "commit",
                               "close",    "rename_live", "rename_download", "reopen", "remove_old"};
        const auto runs = static_cast<double>(state.iterations());
        // Only steps that were closed at least once have an entry, so a step the merge never
        // announces gets no counter.
        for (const auto& [step, millis] : millis_) {
            state.counters[names[static_cast<std::size_t>(step)]] = millis / runs;
        }
    }

private:
    using Clock = std::chrono::steady_clock;

    // Books the time since the last call to the step that was running, then makes `step` the
    // running one. If one step is announced at 0 ms and the next at 3 ms, the first gets 3 ms. An
    // empty step ends the booking, so the gap until the next merge counts for nothing.
    void reached(std::optional<olv::MergeStep> step)
    {
        // Read once and used both as the end of one step and the start of the next, so no time
        // falls between them.
        const Clock::time_point now = Clock::now();
        if (current_) {
            millis_[*current_] += std::chrono::duration<double, std::milli>(now - since_).count();
        }
        current_ = step;
        since_ = now;
    }

    std::map<olv::MergeStep, double> millis_;
    std::optional<olv::MergeStep> current_;
    // Has a meaning only while current_ holds a step.
    Clock::time_point since_;
};

void measureMerge(benchmark::State& state, const MergeFiles& templates)
{
    if (!templates.ready) {
        state.SkipWithError("the synthetic databases could not be made");
        return;
    }
    olv::DiskFiles files(templates.dir, templates.documents);
    const fs::path live = templates.documents / olv::recipeDatabaseName;
    const fs::path download = templates.documents / olv::databaseUpdateFileName;
    StepTimes steps;
    for (auto _ : state) {
        state.PauseTiming();
        // The merge renames the live file and the download, so each pass needs new copies of both,
        // made before the live one is opened and while the timer is paused.
        fs::copy_file(templates.liveTemplate, live, fs::copy_options::overwrite_existing);
        fs::copy_file(templates.downloadTemplate, download, fs::copy_options::overwrite_existing);
        olv::Database olvDataBase = *olv::Database::open(live);
        // The recipe count of the live file, 1,990 for 2,000 recipes.
        olv::LiveRecipeCounts counts{templates.recipes - 10, {}};
        state.ResumeTiming();

        const bool merged = olv::mergeDownloadedDatabase(files, olvDataBase, counts, steps.probe());
        // Called straight after the merge, so that the last step does not take in the checks and
        // copying that follow.
        steps.stop();

        state.PauseTiming();
        // Exactly the ten recipes that makeLive deleted must come out as fresh; this catches a
        // merge that returns true but compared the wrong data.
        if (!merged || counts.fresh.freshRecipeListAmount != 10) {
            state.SkipWithError("the merge failed");
            break;
        }
        // Closed before the next pass copies a new file over the same path.
        olvDataBase.close();
        state.ResumeTiming();
    }
    steps.report(state);
}

void BM_MergeDownloadedDatabase(benchmark::State& state)
{
    // The library may call this function several times while it settles the number of iterations;
    // the static keeps the templates from being generated anew each time.
    static const MergeFiles templates(2000);
    measureMerge(state, templates);
}
BENCHMARK(BM_MergeDownloadedDatabase)->Unit(benchmark::kMillisecond);

void BM_MergeDownloadedDatabase20000(benchmark::State& state)
{
    // A static of its own, since the larger size needs separate templates; they are generated only
    // if this benchmark runs.
    static const MergeFiles templates(20000);
    measureMerge(state, templates);
}
BENCHMARK(BM_MergeDownloadedDatabase20000)->Unit(benchmark::kMillisecond);

} // namespace
