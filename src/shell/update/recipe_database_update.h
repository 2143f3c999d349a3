#pragma once

#include "platform/files/files.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/owner.h"
#include "platform/native/activity_indicator.h"
#include "platform/native/alerts.h"
#include "platform/net/http_client.h"
#include "shell/database/database.h"
#include "shell/update/update_app_link.h"
#include "shell/update/update_overlay_entry.h"
#include "shell/update/update_run_state.h"
#include "shell/update/update_status_texts.h"

#include <string>

namespace olv {

// The platform services an update run uses; they outlive it.
struct UpdateServices {
    EventLoop& loop;
    Files& files;
    HttpClient& http;
    Alerts& alerts;
    ActivityIndicator& activityIndicator;
};

// The update of the recipe database from the server. A run asks the server how
// many recipes it has; when that is more than the app has and the user agrees, it
// downloads the server's database, merges the user's state into it, puts it live
// in place of `olvDataBase` and has the app lead back to the search scene. It shows its
// progress in the overlay's entry "Aktualisierung" and asks and reports in alerts.
// A run starts by itself once, 13,000 ms after the navigation was loaded, or when
// the user releases the entry; never while another runs.
class RecipeDatabaseUpdate {
public:
    // `serverUrl` is the server's base address; with none, every run ends as a
    // failed download does.
    RecipeDatabaseUpdate(UpdateServices services, UpdateRunState& run, UpdateAppLink app, Database& olvDataBase,
                         UpdateOverlayEntry& entry, std::string serverUrl, bool isSimulator);
    RecipeDatabaseUpdate(const RecipeDatabaseUpdate&) = delete;
    RecipeDatabaseUpdate& operator=(const RecipeDatabaseUpdate&) = delete;

    // Arms the one-shot timer of the automatic start (when the navigation is loaded).
    void armAutoUpdateCheck();
    // The timer's action: starts a run unless the user started one already, one
    // runs, or the app runs in the simulator.
    void autoUpdateCheck();
    // Entry 5's action: starts a run after 1,000 ms unless one runs.
    void startUpdateByUser();
    // The status check.
    void requestUpdateStatus();
    // The database download, then the merge and its outcome.
    void downloadUpdateDatabase();
    // Merges, swaps and reopens; true only when the new file is live with the
    // user's state (the app is then told its recipe count and fresh recipes).
    bool mergeDownloadedDatabase();
    void showUpdateStatus(UpdateStatus key);
    // Ends a run: entry 5 fades out and its icon stops on its first frame.
    void stopUpdate();

private:
    void onStatusDownloaded(bool delivered);
    void onDatabaseDownloaded(bool delivered);
    void offerUpdate();
    void showOutcome(bool merged);
    // The subtitle after a failed update: the recipes the app has.
    void showRecipeCount();
    void confirmSuccess();
    // The end of an automatic run, without an alert.
    void endQuietly();
    void fetch(std::string_view serverPath, std::string_view fileName, void (RecipeDatabaseUpdate::*onEnd)(bool));
    void alert(std::string title, std::string message, std::vector<std::string> buttons,
               std::function<void(int)> onButton);

    UpdateServices services_;
    UpdateRunState& run_;
    UpdateAppLink app_;
    std::int64_t freshRecipes_ = 0; // of the last merge
    Database& olvDataBase_;
    UpdateOverlayEntry& entry_;
    std::string serverUrl_;
    bool isSimulator_;
    Owner owner_; // last: the timers, downloads and alert answers die first
};

} // namespace olv
