// "Über diese App": what the app offers, and a request for a rating in the store.
#include "info/content/info_contents.h"

namespace olv {

// Returns the content of the page about the app: who offers it, a button to the website, a section
// for each main feature, and last a request for a rating with a button to the store. The Android
// flag decides three things, the rating text, the button's label and its target, and they have to
// agree, or the text would name one store and the button open another. The website address and
// both store addresses come from the settings; the rest is fixed text.
InfoPageContent ueberDieseAppContent(const AppSettings& settings, bool isAndroid)
{
    // The Android text keeps its double blank and its blank at the end.
    const std::string rating = isAndroid ? "Hat die App gefallen?\nWir freuen uns über eine Bewertung  und ein "
                                           "Feedback bei Google Play. "
                                         : "Hat die App gefallen?\nWir freuen uns über eine Bewertung und ein "
                                           "Feedback im AppStore.";
    // With isAndroid false the rating text ends in "AppStore.", the label is "Apple AppStore" and
    // the target is storePageUrl.iOS; with true all three switch to Google Play. A third store
    // would need its own case in each of the three choices. The feature texts describe behaviour
    // found elsewhere in the app, such as amounts worked out per person and a shopping list sorted
    // by product group, so they have to be kept in step with it by hand.
    return InfoPageContent{
        .titleBlock = {.title = "Über diese App", .subtitle = "und ihre Benutzung", .iconName = "ueberdieapp"},
        .steps = {
            InfoTextStep{"Diese App ist ein Angebot der Initiative ›Olvenar!‹ des Vrakamts (VRAK). Auf der Website "
                         "der Initiative findest du weitere Tipps zum Einkaufen und Aufbewahren von Lebensmitteln. "
                         "Dort kannst du auch eigene Rezepte für die kreative Resteküche vorschlagen und mit anderen "
                         "teilen."},
            InfoLinkStep{{.label = "zur Website der Initiative", .url = settings.initiativeHomeUrl}},
            InfoTitleStep{"Rezeptsuche"},
            InfoTextStep{"Die Rezeptdatenbank enthält Rezepte für die kreative Küche mit Resten. Spitzenköchinnen, "
                         "Spitzenköche und andere prominente Kochpaten haben sie zur Verfügung gestellt. Du findest "
                         "die Rezepte, indem du eine Zutat, eine Rezeptkategorie oder einen Kochpaten wählst. Die "
                         "Datenbank rechnet die Mengen für die gewünschte Zahl an Personen aus. Ein Lexikon gibt "
                         "Auskunft über die Zutaten. Die Zutaten eines Rezepts kannst du in die Einkaufsliste "
                         "übernehmen."},
            InfoTitleStep{"Lexikon"},
            InfoTextStep{"Das Lexikon hat Einträge zu Lebensmitteln und Lebensmittelgruppen. Sie zeigen, wie und wo "
                         "man sie am besten lagert, wie lange sie halten und worauf man sonst achten sollte. Du "
                         "öffnest das Lexikon direkt von einer Zutat im Rezept aus oder über die alphabetische "
                         "Liste."},
            InfoTitleStep{"Einkaufsplaner"},
            InfoTextStep{"Im Planer sammelst du die Zutaten deiner Rezepte und ergänzt sie um eigene Zutaten. Beim "
                         "Einkaufen zeigt dir die Einkaufsliste alle Zutaten nach typischen Warengruppen sortiert "
                         "und spart dir so Wege und Zeit."},
            InfoTitleStep{"Bewertung"},
            InfoTextStep{rating},
            InfoLinkStep{{.label = isAndroid ? "Google Play" : "Apple AppStore",
                          .url = isAndroid ? settings.storePageUrl.android : settings.storePageUrl.iOS}},
        }};
}

} // namespace olv
