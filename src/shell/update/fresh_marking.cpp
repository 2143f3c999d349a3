/*
 * Finds the recipes that only the downloaded database holds and sets their fresh column to 1. One
 * reader serves both databases and returns each uid list sorted and without repeats, which the set
 * difference relies on. The live handle is only read; the updates go to the downloaded one, whose
 * fresh column must exist by then.
 */
#include "shell/update/fresh_marking.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace olv {

namespace {

std::optional<std::vector<std::int64_t>> recipeUids(const Database& db)
{
    std::vector<std::int64_t> uids;
    Statement rows = db.prepare("SELECT uid FROM olvapp_recipe ORDER BY uid");
    while (rows.next()) {
        if (const auto uid = rows.integer("uid")) {
            uids.push_back(*uid);
        }
    }
    // The loop also ends when reading fails, and a live list cut short there would make known
    // recipes look new.
    if (!rows.ok()) {
        return std::nullopt;
    }
    // A file whose uid is no key could hold uids as text or repeat one: sorted
    // here as numbers, each counted once.
    std::sort(uids.begin(), uids.end());
    uids.erase(std::unique(uids.begin(), uids.end()), uids.end());
    return uids;
}

} // namespace

std::vector<std::int64_t> newRecipeUids(const std::vector<std::int64_t>& liveUids,
                                        const std::vector<std::int64_t>& downloadedUids)
{
    std::vector<std::int64_t> fresh;
    // With live uids 1, 2, 4 and downloaded uids 2, 3, 4, 5 this gives 3 and 5; uid 1, which only
    // the live file has, is ignored.
    std::set_difference(downloadedUids.begin(), downloadedUids.end(), liveUids.begin(), liveUids.end(),
                        std::back_inserter(fresh));
    return fresh;
}

bool markFreshRecipes(const Database& live, const Database& downloaded)
{
    const auto liveUids = recipeUids(live);
    const auto downloadedUids = recipeUids(downloaded);
    if (!liveUids || !downloadedUids) {
        return false;
    }
    for (const std::int64_t uid : newRecipeUids(*liveUids, *downloadedUids)) {
        if (!downloaded.execute("UPDATE olvapp_recipe SET fresh = 1 WHERE uid = ?", {uid})) {
            return false;
        }
    }
    return true;
}

} // namespace olv
