#pragma once

#include <array>
#include <string_view>

namespace olv {

// One row of the "Mehr" menu: a scene to open, or a page of the initiative's website
// with the title and message of its leave-app question.
struct MehrMenuEntry {
    std::string_view title; // stored title; shown with a to z in capitals
    std::string_view subtitle;
    std::string_view icon; // under images/
    std::string_view scene;   // empty on a web row
    std::string_view webPath; // the page's path on the initiative's website
    std::string_view questionTitle;
    std::string_view questionMessage;

    bool isWebRow() const { return scene.empty(); }
};

inline constexpr std::array<MehrMenuEntry, 10> mehrMenuEntries{{
    {"DIE ZAHLEN", "Wie viel werfen wir weg?", "icon_mehr_start_zahlen.png", "M2_zahlen", "", "", ""},
    {"DIE GRÜNDE", "Warum werfen wir soviel weg?", "icon_mehr_start_gruende.png", "M3_gruende", "", "", ""},
    {"DIE FOLGEN", "Welche Auswirkungen hat die Verschwendung?", "icon_mehr_start_folgen.png", "M4_folgen", "", "",
     ""},
    {"DIE INITIATIVE", "Olvenar!", "icon_mehr_start_initiative.png", "M5_initiative", "", "", ""},
    {"DER ZIERPOKAL", "für Engagement gegen Lebensmittelverschwendung", "icon_mehr_start_zierpokal.png",
     "M11_zierpokal", "", "", ""},
    {"Partyplaner", "auf der Website der Initiative", "icon_mehr_start_partyplaner.png", "",
     "/praktische-helfer/partyplaner/", "Zum Partyplaner",
     "Der Partyplaner ist ein Service auf der Website von ›Olvenar‹. Möchtest du die App jetzt verlassen?"},
    {"Teste Dein Wissen", "auf der Website der Initiative", "icon_mehr_start_wissenstest.png", "",
     "/was-kannst-du-dagegen-tun/wissen-testen/", "Zum Wissenstest",
     "Der Wissenstest ist ein Service auf der Website von ›Olvenar‹. Möchtest du die App jetzt verlassen?"},
    {"ÜBER DIESE APP", "und ihre Benutzung", "icon_mehr_start_ueberdieapp.png", "M8_ueberdieseapp", "", "", ""},
    {"KOCHPATEN", "mit ausführlicher Beschreibung", "icon_mehr_start_kochpaten.png", "M9_kochpaten", "", "", ""},
    {"HERAUSGEBER", "Impressum und Datenschutz", "icon_mehr_start_herausgeber.png", "M10_impressum", "", "", ""},
}};

} // namespace olv
