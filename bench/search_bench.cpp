// Speed of one search step on the search scene (a choice, the four queries, the
// slots and the count drawn), each beside the same statements run alone through
// the bare sqlite3 API: on the shipped database and on a synthetic one with 20,000
// recipes and 100,000 ingredient lines.
#include "bench_app.h"
#include "app/area_scenes.h"
#include "dbgen/synthetic_database.h"
#include "platform/testing/headless_host.h"
#include "platform/testing/temp_dir.h"
#include "search/calculation/search_statements.h"
#include "search/scenes/R1_suche.h"
#include "shell/chrome/navigation_bar.h"
#include "shell/database/database.h"
#include "shell/startup/start_up.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace olv {
namespace {

namespace fs = std::filesystem;

// Each case runs as a pair, once through the started app's search scene and once through sqlite3
// alone. databaseFile picks or makes the file, and stepInput queries it for real uids, from which
// it builds the slot rows and the choice. SearchApp then copies the file into its own documents
// folder and starts the app there, so the source stays as it was. BM_SearchStep puts the slots
// back and lets the scene handle the choice, while BM_BareStatements builds its statements from
// StepInput::after() and runs them on the app's copy. Since both sides use the same StepInput,
// their times can be set side by side.
enum class Source { shipped, synthetic };
// The value selects a branch in stepInput; twoWithCategory already starts with one ingredient and
// a category and adds the second ingredient.
enum class Step { nothing, oneIngredient, twoWithCategory };

fs::path shippedFile()
{
    return fs::path(OLV_BENCH_RESOURCE_DIR) / "olvapp-database2.sqlite";
}

// The generated file, made on first use and removed when the run ends.
struct SyntheticFile {
    // Must stay above `ok`, because members are initialised in declaration order and generating
    // the file needs the path.
    fs::path path = fs::temp_directory_path() / "olvapp-bench-search.sqlite";
    bool ok = generateSyntheticDatabase(path).ok;
    ~SyntheticFile()
    {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor, which would end the process.
        std::error_code ec;
        fs::remove(path, ec);
    }
};

// Returns an empty path when the synthetic file could not be generated; both benchmarks test for
// that and skip.
fs::path databaseFile(Source source)
{
    if (source == Source::shipped) {
        return shippedFile();
    }
    // A local static, so the costly generation happens once, at the first synthetic case, and
    // later cases and repeated calls of a benchmark share the file.
    static const SyntheticFile file;
    return file.ok ? file.path : fs::path();
}

// The slot rows a step starts from and the choice it makes. The step for nothing
// clears the only chosen ingredient, which leaves every slot empty.
struct StepInput {
    SearchButtonParams before = initialSearchButtonParams();
    // Counted from one, while the slot array is indexed from zero: target 2 means before[1].
    int buttonTarget = 1;
    int uid = 0;
    std::string title;
    bool clearFirst = false;

    // Works out the slots as they stand once the choice is made, without running the scene. The
    // bare statements need them, as they have no scene to fill the slots for them.
    SearchButtonParams after() const
    {
        if (clearFirst) {
            return initialSearchButtonParams();
        }
        SearchButtonParams slots = before;
        // With buttonTarget 2 this fills index 1 and leaves the other slots, such as a chosen
        // category in index 3, as they were.
        slots[static_cast<std::size_t>(buttonTarget - 1)] = {SlotState::chosen, uid, title};
        return slots;
    }
};

// Uses count() to read a single integer: the queries passed in select a uid and end in LIMIT 1, so
// the result is an id and not a number of rows.
int firstUid(const Database& db, const std::string& sql)
{
    return static_cast<int>(db.count(sql));
}

// A frequent ingredient, the ingredient most often beside it and the commonest
// category of the recipes that hold both.
StepInput stepInput(const fs::path& file, Step step)
{
    StepInput input;
    auto db = Database::open(file);
    // Ingredient lines with recipe 0 belong to no recipe and would distort the ranking, hence the
    // condition recipe > 0.
    const int first = firstUid(*db, "SELECT ingredient FROM olvapp_ingrediententry WHERE recipe > 0 "
                                    "GROUP BY ingredient ORDER BY COUNT(*) DESC LIMIT 1");
    if (step == Step::nothing) {
        // The titles are fixed texts; only the uids are looked up in the database.
        input.before[0] = {SlotState::chosen, first, "Zutat"};
        input.before[1] = {SlotState::open, 0, "auswählen"};
        // Sends both after() and the timed loop down the clearing path, where uid and title are
        // not used.
        input.clearFirst = true;
        return input;
    }
    if (step == Step::oneIngredient) {
        input.buttonTarget = 1;
        input.uid = first;
        input.title = "Zutat";
        return input;
    }
    // Kept as text because it is nested as a subquery in both of the following queries.
    const std::string withFirst =
        "SELECT recipe FROM olvapp_ingrediententry WHERE ingredient = " + std::to_string(first);
    // The first ingredient has to be excluded, since it occurs in every one of these recipes and
    // would otherwise tend to come out on top again.
    const int second = firstUid(*db, "SELECT ingredient FROM olvapp_ingrediententry WHERE recipe IN (" + withFirst +
                                         ") AND ingredient <> " + std::to_string(first) +
                                         " GROUP BY ingredient ORDER BY COUNT(*) DESC LIMIT 1");
    // Both IN conditions together keep only recipes holding the two ingredients, so the finished
    // choice of three matches at least one recipe if such a pair exists.
    const int category = firstUid(
        *db, "SELECT category FROM olvapp_recipe WHERE uid IN (" + withFirst + ") AND uid IN (SELECT recipe FROM "
             "olvapp_ingrediententry WHERE ingredient = " + std::to_string(second) +
             ") GROUP BY category ORDER BY COUNT(*) DESC LIMIT 1");
    input.before[0] = {SlotState::chosen, first, "Zutat"};
    input.before[1] = {SlotState::open, 0, "auswählen"};
    // Index 3 is the category slot. A uid here also makes BM_BareStatements leave out the category
    // query.
    input.before[3] = {SlotState::chosen, category, "Kategorie"};
    input.buttonTarget = 2;
    input.uid = second;
    input.title = "Zweite Zutat";
    return input;
}

// The app started headless on a documents folder that holds `file` as its database.
struct SearchApp {
    // The member order matters: the host's configuration needs the folder, and the app needs the
    // host's platform. Destruction runs the other way round, so the app ends before the host and
    // the folder.
    TempDir documents;
    HeadlessHost host;
    std::unique_ptr<StartedApp> started;

    static PlatformConfig config(const fs::path& documentsDir)
    {
        PlatformConfig c = benchPhoneConfig();
        c.documentsDir = documentsDir;
        c.seed = 7;
        return c;
    }

    // prepared() is evaluated as part of the host's argument, so the database is already in the
    // folder when the host is built and the app starts.
    explicit SearchApp(const fs::path& file) : host(config(prepared(documents.path(), file)))
    {
        started = std::make_unique<StartedApp>(host.platform(), createNavBar, AppSettings{}, registerAreaScenes);
        host.advance(8000); // the title hands over to the search
    }

    static fs::path prepared(const fs::path& dir, const fs::path& file)
    {
        // A copy, because start-up adds indexes to the file, and later cases need the source
        // unchanged.
        fs::copy_file(file, dir / "olvapp-database2.sqlite", fs::copy_options::overwrite_existing);
        return dir;
    }

    // Gives null when the app did not start or the scene is absent or of another type; callers
    // check this before timing anything.
    R1_suche* search() const
    {
        return started->app() ? dynamic_cast<R1_suche*>(started->app()->scenes().scene("R1_suche")) : nullptr;
    }
};

void BM_SearchStep(benchmark::State& state, Source source, Step step)
{
    const fs::path file = databaseFile(source);
    if (file.empty()) {
        state.SkipWithError("the synthetic database could not be made");
        return;
    }
    const StepInput input = stepInput(file, step);
    SearchApp app(file);
    R1_suche* search = app.search();
    if (!search) {
        state.SkipWithError("the search scene did not start");
        return;
    }
    NavigationState& nav = app.started->app()->navigationState();
    for (auto _ : state) {
        // Each pass must begin with the same slots, or the second would choose on top of the first
        // one's result. These two assignments are inside the timed loop and count towards the
        // step.
        nav.searchButtonParams = input.before;
        nav.buttonTarget = input.buttonTarget;
        if (input.clearFirst) {
            // Slot 1 is the one that stepInput filled for this case, as before[0].
            search->onIngredClearTouch(1);
        } else {
            search->chooseSearchEntry(input.uid, input.title);
        }
    }
    // The amount left by the last pass, which shows how large a result the measured step had.
    state.counters["recipes"] = nav.searchRecipeAmount;
}

// One statement prepared, bound, stepped to its end and finalized.
void runBare(sqlite3* db, const SearchStatement& s)
{
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, s.sql.c_str(), static_cast<int>(s.sql.size()), &stmt, nullptr);
    int position = 1;
    for (const SqlValue& value : s.params) {
        // Only integers are bound. The position advances for every parameter, so a skipped one
        // keeps its number and SQLite reads it as NULL.
        if (const auto* number = std::get_if<std::int64_t>(&value.storage())) {
            sqlite3_bind_int64(stmt, position, *number);
        }
        ++position;
    }
    // SQLite produces rows as they are asked for, so stopping early would leave out part of the
    // query's work. DoNotOptimize keeps the column read from being dropped.
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        benchmark::DoNotOptimize(sqlite3_column_int64(stmt, 0));
    }
    sqlite3_finalize(stmt);
}

// The bare statements run on the file the started app works on (with the indexes its
// start-up adds) and with the page cache the app's connection has.
void BM_BareStatements(benchmark::State& state, Source source, Step step)
{
    const fs::path file = databaseFile(source);
    if (file.empty()) {
        state.SkipWithError("the synthetic database could not be made");
        return;
    }
    const StepInput input = stepInput(file, step);
    const SearchButtonParams after = input.after();
    const SearchPattern pattern = searchPatternOf(after);
    // Started for its effect on the copied file and for its cache setting; the scene itself is not
    // timed here.
    SearchApp app(file);
    if (!app.search()) {
        state.SkipWithError("the search scene did not start");
        return;
    }
    const std::int64_t cacheSize = app.started->app()->olvDataBase().count("PRAGMA cache_size");
    const fs::path migrated = app.documents.path() / "olvapp-database2.sqlite";
    sqlite3* db = nullptr;
    const std::string cachePragma = "PRAGMA cache_size = " + std::to_string(cacheSize);
    if (sqlite3_open_v2(migrated.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, cachePragma.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        // Needed after a failed open too, since SQLite usually hands back a handle even then;
        // closing a null one does nothing.
        sqlite3_close(db);
        state.SkipWithError("the database could not be opened");
        return;
    }
    // SQLite expresses a cache size in KiB as a negative number, so -8000 is shown as 8000.
    state.counters["cache_KiB"] = static_cast<double>(-cacheSize);
    // The statements are built once outside the loop, so the timing covers preparing, binding and
    // stepping but not putting the SQL text together.
    const SearchStatement recipes = recipeListStatement(pattern, after);
    const SearchStatement ingredients = ingredChoiceStatement(pattern, after);
    const SearchStatement categories = catChoiceStatement(pattern, after);
    // With a category already chosen there is no list of categories to offer, so twoWithCategory
    // runs two statements and the other cases three.
    const bool categoryQuery = after[3].uid == 0;
    for (auto _ : state) {
        runBare(db, recipes);
        runBare(db, ingredients);
        if (categoryQuery) {
            runBare(db, categories);
        }
    }
    sqlite3_close(db);
}

// The second argument becomes part of the reported name, as in BM_SearchStep/shipped_nothing. Each
// scene case is followed by its bare counterpart, so the two appear together in the output.
BENCHMARK_CAPTURE(BM_SearchStep, shipped_nothing, Source::shipped, Step::nothing)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BareStatements, shipped_nothing, Source::shipped, Step::nothing)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchStep, shipped_one_ingredient, Source::shipped, Step::oneIngredient)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BareStatements, shipped_one_ingredient, Source::shipped, Step::oneIngredient)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchStep, shipped_two_with_category, Source::shipped, Step::twoWithCategory)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BareStatements, shipped_two_with_category, Source::shipped, Step::twoWithCategory)
    ->Unit(benchmark::kMillisecond);
// In a full run this is the first case to ask for the synthetic file; it is generated before the
// timed loop begins.
BENCHMARK_CAPTURE(BM_SearchStep, large_nothing, Source::synthetic, Step::nothing)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BareStatements, large_nothing, Source::synthetic, Step::nothing)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchStep, large_one_ingredient, Source::synthetic, Step::oneIngredient)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BareStatements, large_one_ingredient, Source::synthetic, Step::oneIngredient)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchStep, large_two_with_category, Source::synthetic, Step::twoWithCategory)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BareStatements, large_two_with_category, Source::synthetic, Step::twoWithCategory)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace olv
