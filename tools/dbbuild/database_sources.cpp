/*
 * Turns SQL scripts on disk into a finished SQLite database file. A source path becomes a
 * BuildStep, and the step lists for the different databases are put together from the same few
 * sources. buildDatabaseFile passes one connection to applySteps, which runs the steps in order
 * and then reads the problems the scripts noted in a temp table. A ScriptOutcome carries the first
 * failure back up, and only a good outcome gives the file its final name.
 */
#include "dbbuild/database_sources.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace olv {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> scriptsOf(const fs::path& source)
{
    std::error_code ec;
    // A missing path is no directory either, so it goes on as a single script and fails later with
    // "cannot read".
    if (!fs::is_directory(source, ec)) {
        return {source};
    }
    std::vector<fs::path> scripts;
    for (const auto& entry : fs::directory_iterator(source, ec)) {
        if (entry.path().extension() == ".sql") {
            scripts.push_back(entry.path());
        }
    }
    // Directory iteration has no set order, so the sort fixes the run order. Names compare as
    // text: 100_x.sql would run before 90_x.sql.
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

ScriptOutcome runScriptFile(const Database& db, const fs::path& script)
{
    std::ifstream in(script, std::ios::binary);
    if (!in) {
        return {false, "cannot read " + script.string()};
    }
    std::ostringstream text;
    text << in.rdbuf();
    ScriptOutcome outcome = db.runScript(text.str());
    if (!outcome.ok) {
        outcome.error = script.filename().string() + ": " + outcome.error;
    }
    return outcome;
}

// The names the build helpers could not resolve (see catalog/90_build_helpers.sql).
ScriptOutcome reportedProblems(const Database& db)
{
    // A temp table is visible only to the connection that made it, so this needs the same db the
    // scripts ran on.
    ScriptOutcome outcome{true, ""};
    Statement problems = db.prepare("SELECT problem FROM temp.build_problems ORDER BY rowid");
    while (problems.next()) {
        outcome.ok = false;
        outcome.error += problems.textOr("problem", "") + "\n";
    }
    return outcome;
}

} // namespace

fs::path databaseSourceRoot()
{
    return OLV_DATABASE_SOURCE_DIR;
}

fs::path newerDatabaseFile()
{
    return OLV_NEWER_DATABASE_FILE;
}

BuildStep sqlStep(fs::path source)
{
    return [source = std::move(source)](const Database& db) {
        const auto scripts = scriptsOf(source);
        if (scripts.empty()) {
            return ScriptOutcome{false, "no SQL in " + source.string()};
        }
        for (const auto& script : scripts) {
            if (auto outcome = runScriptFile(db, script); !outcome.ok) {
                return outcome;
            }
        }
        return ScriptOutcome{true, ""};
    };
}

std::vector<BuildStep> catalogSteps(const fs::path& root)
{
    return {sqlStep(root / "catalog")};
}

BuildStep finishStep(const fs::path& root)
{
    return sqlStep(root / "finish.sql");
}

std::vector<BuildStep> shippedSteps(const fs::path& root)
{
    return {sqlStep(root / "catalog"), sqlStep(root / "recipes"), finishStep(root)};
}

std::vector<BuildStep> newerSteps(const fs::path& root)
{
    return {sqlStep(root / "catalog"), sqlStep(root / "recipes"), sqlStep(root / "newer"), finishStep(root)};
}

ScriptOutcome applySteps(const Database& db, const std::vector<BuildStep>& steps)
{
    for (const auto& step : steps) {
        if (auto outcome = step(db); !outcome.ok) {
            return outcome;
        }
    }
    return reportedProblems(db);
}

ScriptOutcome buildDatabaseFile(const fs::path& out, const std::vector<BuildStep>& steps)
{
    fs::path partial = out;
    partial += ".part";
    std::error_code ec;
    fs::remove(partial, ec);
    // An old result is removed up front rather than replaced at the end, so that a failed build
    // does not leave it behind.
    fs::remove(out, ec);

    ScriptOutcome outcome{false, "cannot create " + partial.string()};
    // db lives only inside this if, so it is destroyed before the file is renamed or removed.
    if (auto db = Database::open(partial, OpenMode::createFile)) {
        outcome = applySteps(*db, steps);
        if (outcome.ok) {
            outcome = db->runScript("VACUUM");
        }
    }
    if (outcome.ok) {
        fs::rename(partial, out, ec);
        if (ec) {
            outcome = {false, "cannot rename to " + out.string() + ": " + ec.message()};
        }
    }
    if (!outcome.ok) {
        fs::remove(partial, ec);
    }
    return outcome;
}

} // namespace olv
