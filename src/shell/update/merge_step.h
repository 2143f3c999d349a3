#pragma once

#include "shell/database/database.h"

#include <functional>

namespace olv {

// The steps of merging a downloaded recipe database and putting it live, in order.
enum class MergeStep {
    checkHeader,
    openDownload,
    migrateDownload,
    readUserState,
    carryPlannerRecipes,
    carryPlannerLines,
    carryOwnEntries,
    markFresh,
    carryFavorites,
    commitDownload,
    closeLive,
    renameLiveToOld,
    renameDownloadToLive,
    reopenLive,
    removeOld,
};

inline constexpr MergeStep allMergeSteps[] = {
    MergeStep::checkHeader,         MergeStep::openDownload,    MergeStep::migrateDownload,
    MergeStep::readUserState,       MergeStep::carryPlannerRecipes, MergeStep::carryPlannerLines,
    MergeStep::carryOwnEntries,     MergeStep::markFresh,       MergeStep::carryFavorites,
    MergeStep::commitDownload,      MergeStep::closeLive,       MergeStep::renameLiveToOld,
    MergeStep::renameDownloadToLive, MergeStep::reopenLive,     MergeStep::removeOld,
};

// Told of each step just before it runs, with the handle on the downloaded file
// while one is open (null otherwise). The app passes none; tests use it to make a
// step fail or to stop the process there.
using MergeProbe = std::function<void(MergeStep step, const Database* downloaded)>;

inline void reach(const MergeProbe& probe, MergeStep step, const Database* downloaded = nullptr)
{
    if (probe) {
        probe(step, downloaded);
    }
}

} // namespace olv
