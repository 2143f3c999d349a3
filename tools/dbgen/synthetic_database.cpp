/*
 * Fills a recipe database with generated rows by running SQL inside the normal build. The row
 * generation is one BuildStep between the catalog steps and the finish step, so buildDatabaseFile
 * treats it like a script. Recursive queries count up row numbers, and each value is computed from
 * its row number instead of drawn at random, which makes the result repeatable. Temp pool tables
 * link those numbers to the catalog's real uids and are dropped after the inserts.
 */
#include "dbgen/synthetic_database.h"

#include <string_view>

namespace olv {

namespace {

// Numbered copies of the catalog's ingredients, chefs and spices, to pick from by
// position.
constexpr std::string_view createPools = R"(
CREATE TEMP TABLE synthetic_ingredients AS
SELECT ROW_NUMBER() OVER (ORDER BY uid) AS k, uid FROM olvapp_ingredient WHERE uid <> 9999;
CREATE TEMP TABLE synthetic_mentors AS SELECT ROW_NUMBER() OVER (ORDER BY uid) AS k, uid FROM olvapp_mentor;
CREATE TEMP TABLE synthetic_spices AS SELECT ROW_NUMBER() OVER (ORDER BY uid) AS k, uid FROM olvapp_spice;)";

constexpr std::string_view dropPools = R"(
DROP TABLE synthetic_ingredients; DROP TABLE synthetic_mentors; DROP TABLE synthetic_spices;)";

// ?1 = recipes. Titles vary in their first word so that orders by title matter;
// every fourth recipe has no chef.
constexpr std::string_view insertRecipes = R"(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1)
INSERT INTO olvapp_recipe (uid, title, description, category, mentor, onplanner, time, persons, portionen)
SELECT i,
       printf('%s Nr. %d', CASE i % 6 WHEN 0 THEN 'Auflauf' WHEN 1 THEN 'Pfanne' WHEN 2 THEN 'Suppe'
                                      WHEN 3 THEN 'Überraschung' WHEN 4 THEN 'bunter Salat' ELSE 'Kuchen' END, i),
       'Ein Gericht aus dem, was übrig ist.',
       (i % 10) + 1,
       CASE WHEN i % 4 = 0 THEN 0
            ELSE (SELECT uid FROM synthetic_mentors
                  WHERE k = (i % (SELECT COUNT(*) FROM synthetic_mentors)) + 1) END,
       0, 10 + (i % 50), 2 + (i % 4), 2 + (i % 4)
FROM n)";

// ?1 = recipes, ?2 = lines. Ingredients are picked by a multiplicative hash.
constexpr std::string_view insertLines = R"(
WITH RECURSIVE n(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM n WHERE j < ?2)
INSERT INTO olvapp_ingrediententry (uid, recipe, ingredient, unit, amount)
SELECT j, ((j - 1) % ?1) + 1, p.uid,
       CASE j % 4 WHEN 0 THEN 1 WHEN 1 THEN 2 WHEN 2 THEN 6 ELSE 60 END,
       ((j * 37) % 500) / 4.0 + 0.25
FROM n JOIN synthetic_ingredients p ON p.k = ((j * 2654435761) % (SELECT COUNT(*) FROM synthetic_ingredients)) + 1)";

// ?1 = recipes, ?2 = steps per recipe.
constexpr std::string_view insertSteps = R"(
WITH RECURSIVE n(s) AS (SELECT 1 UNION ALL SELECT s + 1 FROM n WHERE s < ?1 * ?2)
INSERT INTO olvapp_cookingstep (uid, recipe, description)
SELECT s, ((s - 1) % ?1) + 1,
       printf('Schritt %d: Die Reste vorbereiten, alles gut vermengen und abschmecken.', (s - 1) / ?1 + 1)
FROM n)";

// ?1 = recipes: two spices each.
constexpr std::string_view insertSpices = R"(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1 * 2)
INSERT INTO olvapp_recipe_spice_mm (uid_local, uid_foreign)
SELECT ((i - 1) % ?1) + 1,
       (SELECT uid FROM synthetic_spices WHERE k = (i % (SELECT COUNT(*) FROM synthetic_spices)) + 1)
FROM n)";

ScriptOutcome generateRows(const Database& db, const SyntheticDatabaseSize& size)
{
    // Pools number their rows from 1 without gaps, whatever the uids are, so "number % count + 1"
    // always hits a row. With 7 spices, row 6 takes k = 7 and row 7 takes k = 1.
    if (auto pools = db.runScript(std::string(createPools)); !pools.ok) {
        return pools;
    }
    // Lines, steps and spices go round the recipes in turn: with 3 recipes, rows 1, 2, 3 belong to
    // recipes 1, 2, 3 and row 4 to recipe 1 again. For steps, row 4 is then "Schritt 2" of recipe
    // 1.
    const bool ok = db.execute(insertRecipes, {size.recipes}) && db.execute(insertLines, {size.recipes, size.lines}) &&
                    db.execute(insertSteps, {size.recipes, size.stepsPerRecipe}) &&
                    db.execute(insertSpices, {size.recipes});
    // The && chain stops at the first failing insert, and execute yields just a truth value here,
    // so the message cannot tell which one it was.
    if (!ok) {
        return {false, "generating the synthetic rows failed"};
    }
    return db.runScript(std::string(dropPools));
}

} // namespace

ScriptOutcome generateSyntheticDatabase(const std::filesystem::path& out, SyntheticDatabaseSize size,
                                        const std::filesystem::path& sourceRoot)
{
    // The recipe count is the divisor that spreads lines, steps and spices, so it must be at least
    // 1.
    if (size.recipes < 1 || size.lines < 0 || size.stepsPerRecipe < 0) {
        return {false, "a synthetic database needs at least one recipe"};
    }
    std::vector<BuildStep> steps = catalogSteps(sourceRoot);
    // The pools read the catalog's ingredients, chefs and spices, so this step must follow the
    // catalog. It must also come before the finish step, whose derived columns would otherwise
    // miss the generated rows.
    steps.push_back([size](const Database& db) { return generateRows(db, size); });
    steps.push_back(finishStep(sourceRoot));
    return buildDatabaseFile(out, steps);
}

} // namespace olv
