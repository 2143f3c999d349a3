#pragma once

#include <string_view>

namespace olv {

// The keys of `updateStatusTexts`: what the subtitle of the overlay's entry
// "Aktualisierung" says about the update.
enum class UpdateStatus {
    startAppBeforeUpdate, // from the entry's creation until a run sets another text
    startUpdate,          // a run starts
    startDownload,        // the user accepted the offered update
    latestVersion,        // the server has no more recipes, or the success was confirmed
    downloadFailed,       // a download failed
    updateCancelled,      // the user declined the offered update
};

// `updateStatusTexts`: the subtitle for each key.
constexpr std::string_view updateStatusTexts(UpdateStatus key)
{
    switch (key) {
    case UpdateStatus::startAppBeforeUpdate: return "Rezepte auf dem neuesten Stand";
    case UpdateStatus::startUpdate: return "Frage den Status ab ...";
    case UpdateStatus::startDownload: return "Starte die Aktualisierung ...";
    case UpdateStatus::latestVersion: return "Rezepte auf dem neuesten Stand";
    case UpdateStatus::downloadFailed: return "Keine Verbindung zum Server";
    case UpdateStatus::updateCancelled: return "Aktualisierung verschoben";
    }
    return "";
}

} // namespace olv
