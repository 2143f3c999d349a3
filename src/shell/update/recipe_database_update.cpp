/*
 * Drives one update run as a chain of callbacks on the event loop: fetch the status file, compare
 * its recipe count with the app's, ask the user, fetch the database, merge it and report.
 * updateIsRunning is set at the start and stays set through downloads, open questions and retries,
 * until stopUpdate or endQuietly clears it, so a second run cannot start in between.
 * updateHasBeenStartedByUser decides whether a failed or needless status check is reported in an
 * alert or ends without one. Both retry buttons lead back to the status request, not to the step
 * that failed.
 */
#include "shell/update/recipe_database_update.h"

#include "shell/update/alert_answer.h"
#include "shell/update/merge_downloaded_database.h"
#include "shell/update/update_files.h"
#include "shell/update/update_server.h"

#include <cstdio>

namespace olv {

namespace {

constexpr int64_t userStartDelayMs = 1000;

// Only these end a download as failed; every other response is stored, and its
// content decides.
bool downloadFailed(const HttpResult& result)
{
    // A status of 500 without isError, for example, counts as delivered; as a database, its body
    // must then get past the header check of the merge.
    return result.isError || result.status == 404 || result.status == 505;
}

} // namespace

RecipeDatabaseUpdate::RecipeDatabaseUpdate(UpdateServices services, UpdateRunState& run, UpdateAppLink app,
                                           Database& olvDataBase, UpdateOverlayEntry& entry, std::string serverUrl,
                                           bool isSimulator)
    : services_(services), run_(run), app_(std::move(app)), olvDataBase_(olvDataBase), entry_(entry), serverUrl_(std::move(serverUrl)),
      isSimulator_(isSimulator)
{
}

void RecipeDatabaseUpdate::armAutoUpdateCheck()
{
    services_.loop.after(run_.timeUntilStartUpdateStatus, [this] { autoUpdateCheck(); }, owner_);
}

void RecipeDatabaseUpdate::autoUpdateCheck()
{
    if (run_.updateHasBeenStartedByUser || run_.updateIsRunning || isSimulator_) {
        return;
    }
    // Set before the request goes out, so that a release of the entry during the check is ignored.
    run_.updateIsRunning = true;
    showUpdateStatus(UpdateStatus::startUpdate);
    entry_.playUpdateIcon();
    requestUpdateStatus();
}

void RecipeDatabaseUpdate::startUpdateByUser()
{
    if (run_.updateIsRunning) {
        return;
    }
    entry_.playUpdateIcon();
    run_.updateIsRunning = true;
    // Nothing in this class resets this flag: once the user has started a run, the automatic check
    // does nothing, even after that run has ended.
    run_.updateHasBeenStartedByUser = true;
    showUpdateStatus(UpdateStatus::startUpdate);
    // Both flags are already set during this delay, so neither another release nor the automatic
    // timer can start a run within that second.
    services_.loop.after(userStartDelayMs, [this] { requestUpdateStatus(); }, owner_);
}

void RecipeDatabaseUpdate::fetch(std::string_view serverPath, std::string_view fileName,
                                 void (RecipeDatabaseUpdate::*onEnd)(bool))
{
    // onEnd gets true for a delivered file and false otherwise. A missing address or target is
    // reported through the loop rather than by a direct call, so the caller finishes its own work
    // before onEnd runs.
    const auto address = updateServerAddress(serverUrl_, serverPath);
    const auto target = services_.files.pathFor(fileName, Folder::documents);
    if (!address || !target) {
        // No server set (or no documents folder): the run ends as a failed download does.
        services_.loop.post([this, onEnd] { (this->*onEnd)(false); }, owner_);
        return;
    }
    services_.http.download(
        *address, *target,
        [this, onEnd](const HttpResult& result) {
            if (downloadFailed(result)) {
                std::fprintf(stderr, "olvapp: update: download failed (%ld) %s\n", result.status,
                             result.message.c_str());
            }
            (this->*onEnd)(!downloadFailed(result));
        },
        owner_);
}

void RecipeDatabaseUpdate::requestUpdateStatus()
{
    if (const auto path = services_.files.pathFor(statusUpdateFileName, Folder::documents)) {
        services_.files.remove(*path); // a failure is of no consequence
    }
    fetch(serverStatusPath, statusUpdateFileName, &RecipeDatabaseUpdate::onStatusDownloaded);
}

void RecipeDatabaseUpdate::onStatusDownloaded(bool delivered)
{
    if (!delivered) {
        showUpdateStatus(UpdateStatus::downloadFailed);
        // The automatic run leaves the failure text in the subtitle and asks nothing. This also
        // holds for a retry within such a run, since retrying does not set the flag.
        if (!run_.updateHasBeenStartedByUser) {
            endQuietly();
            return;
        }
        alert("Aktualisierung", "Keine Netzverbindung verfügbar. Versuche es später noch einmal.", {"OK"},
              [this](int) { stopUpdate(); });
        return;
    }
    const auto path = services_.files.pathFor(statusUpdateFileName, Folder::documents);
    // A path that cannot be formed and a file without a count both give no value and share the
    // branch below.
    const auto serverCount = path ? serverRecipeCount(services_.files.readLines(*path)) : std::nullopt;
    if (!serverCount) {
        // The server answered, so the connection is not what failed: the run ends
        // as a failed update does, quietly when it started by itself.
        std::fprintf(stderr, "olvapp: update: the status file holds no recipe count\n");
        if (run_.updateHasBeenStartedByUser) {
            showOutcome(false);
            return;
        }
        showRecipeCount();
        stopUpdate();
        return;
    }
    // Only a higher count leads to an offer: with 500 recipes in the app, 501 on the server is
    // offered and 500 is not. The merge compares again with the count of the downloaded file
    // itself.
    if (*serverCount > app_.recipeCount()) {
        offerUpdate();
        return;
    }
    showUpdateStatus(UpdateStatus::latestVersion);
    stopUpdate();
    if (run_.updateHasBeenStartedByUser) {
        alert("Aktualisierung", "Die Rezepte in der App sind auf dem neuesten Stand.", {"OK"},
              [this](int) { stopUpdate(); });
    }
}

void RecipeDatabaseUpdate::offerUpdate()
{
    alert("Aktualisierung", "Es sind weitere Rezepte verfügbar. Aktualisieren?", {"Abbrechen", "OK"},
          [this](int button) {
              // Buttons are numbered from 1 in the order listed, so 2 is OK; every other answer
              // cancels the run.
              if (button == 2) {
                  showUpdateStatus(UpdateStatus::startDownload);
                  downloadUpdateDatabase();
              } else {
                  showUpdateStatus(UpdateStatus::updateCancelled);
                  stopUpdate();
              }
          });
}

void RecipeDatabaseUpdate::downloadUpdateDatabase()
{
    services_.activityIndicator.setOn(true);
    // Goes before the fetch because SQLite could apply a journal left by an earlier download to
    // the new file of the same name.
    removeDownloadedDatabase(services_.files);
    fetch(serverDatabasePath, databaseUpdateFileName, &RecipeDatabaseUpdate::onDatabaseDownloaded);
}

void RecipeDatabaseUpdate::onDatabaseDownloaded(bool delivered)
{
    if (!delivered) {
        services_.activityIndicator.setOn(false);
        removeDownloadedDatabase(services_.files); // what arrived of it is of no use
        showUpdateStatus(UpdateStatus::downloadFailed);
        // The user accepted the offer in either kind of run, so either hears of it.
        alert("Aktualisierung", "Fehler beim Herunterladen der Datenbank. Versuche es noch einmal.",
              {"Abbrechen", "Nochmal versuchen"}, [this](int button) {
                  if (button == 2) {
                      requestUpdateStatus();
                  } else {
                      stopUpdate();
                  }
              });
        return;
    }
    // The merge runs to its end within this callback, so the indicator stays on until the files
    // are swapped or the download is rejected.
    const bool merged = mergeDownloadedDatabase();
    services_.activityIndicator.setOn(false);
    showOutcome(merged);
}

bool RecipeDatabaseUpdate::mergeDownloadedDatabase()
{
    LiveRecipeCounts counts;
    counts.amountAvailRecipe = app_.recipeCount();
    // The qualifier is needed: inside the class the plain name finds this member function, which
    // hides the free one. counts goes in with the app's present count and comes back with the new
    // file's count only on success.
    if (!olv::mergeDownloadedDatabase(services_.files, olvDataBase_, counts)) {
        return false;
    }
    // Kept in a member because showOutcome needs it after counts is gone. The app must be told of
    // the merge before that too, as the message reads the total from app_.
    freshRecipes_ = counts.fresh.freshRecipeListAmount;
    app_.databaseMerged(counts);
    return true;
}

void RecipeDatabaseUpdate::showOutcome(bool merged)
{
    if (merged) {
        // The second number counts new uids, not the growth: if 500 recipes become 520 and 5 old
        // uids are missing from the new file, 25 are reported as new.
        alert("Aktualisierung erfolgreich",
              "Es sind nun " + std::to_string(app_.recipeCount()) + " Rezepte vorhanden, " +
                  std::to_string(freshRecipes_) + " davon neu. Guten Appetit!",
              {"OK"}, [this](int) { confirmSuccess(); });
        return;
    }
    // The run still counts as running while this question is open; the answer either continues it
    // or ends it through stopUpdate.
    alert("Aktualisierung nicht erfolgreich",
          "Die Aktualisierung war leider nicht erfolgreich. Versuche es noch einmal.",
          {"Abbrechen", "Nochmal versuchen"}, [this](int button) {
              if (button == 2) {
                  requestUpdateStatus();
              } else {
                  stopUpdate();
              }
          });
    showRecipeCount();
}

void RecipeDatabaseUpdate::showRecipeCount()
{
    entry_.setUpdateSubtitle(std::to_string(app_.recipeCount()) + " Rezepte vorhanden.");
}

void RecipeDatabaseUpdate::confirmSuccess()
{
    showUpdateStatus(UpdateStatus::latestVersion);
    app_.searchAllRecipes();
    entry_.refreshNavOverlayCounts();
    app_.leadToSearch();
    stopUpdate();
    entry_.hideNavOverlay();
}

void RecipeDatabaseUpdate::showUpdateStatus(UpdateStatus key)
{
    entry_.setUpdateSubtitle(std::string(updateStatusTexts(key)));
}

void RecipeDatabaseUpdate::stopUpdate()
{
    run_.updateIsRunning = false;
    entry_.fadeUpdateEntryOut();
    entry_.stopUpdateIcon();
}

void RecipeDatabaseUpdate::endQuietly()
{
    // Unlike stopUpdate, this leaves the entry visible, so the subtitle set before can still be
    // read.
    run_.updateIsRunning = false;
    entry_.stopUpdateIcon();
}

void RecipeDatabaseUpdate::alert(std::string title, std::string message, std::vector<std::string> buttons,
                                 std::function<void(int)> onButton)
{
    // Taken first because the braces below are evaluated from left to right: by the time
    // alertAnswer is called, buttons has been moved from and its size can no longer be relied on.
    const int count = static_cast<int>(buttons.size());
    services_.alerts.show({std::move(title), std::move(message), std::move(buttons),
                           alertAnswer(count, std::move(onButton), services_.loop, owner_)});
}

} // namespace olv
