// "Herausgeber": the imprint, the privacy statement and the note on the recipes. All
// names, addresses and numbers are fictional; 030 23125 is kept free for fiction.
#include "info/content/info_contents.h"
#include "shell/links/web_address.h"

namespace olv {

// Returns the content of the imprint page: publisher and contact first, then the makers, the
// privacy statement and the note on recipes. Nearly everything is fixed text; only the mail
// address and the initiative's website come from the settings, and both feed the single step that
// holds links. Line breaks inside a text keep the lines of one address together in one step, where
// separate steps would make them separate paragraphs. The web address under the publisher is part
// of such a text and does not follow the settings.
InfoPageContent impressumContent(const AppSettings& settings)
{
    // The mail setting is used twice, bare as the label and behind "mailto:" as the target, so it
    // has to hold the address alone, without a scheme. The website link shows what webHost makes
    // of the address but opens the full one. The privacy paragraphs are promises written out by
    // hand: the 13 seconds before the server is asked, and the confirmation before a download, are
    // not taken from any constant here, so a change to that behaviour needs a change to these
    // sentences as well.
    return InfoPageContent{
        .titleBlock = {.title = "Herausgeber", .subtitle = "Impressum und Datenschutz", .iconName = "herausgeber"},
        .steps = {
            InfoTitleStep{"Herausgeber"},
            InfoTextStep{"Vrakamt\nMusterallee 12, 10117 Berlin\nwww.vrakamt.example"},
            InfoTitleStep{"Kontakt"},
            InfoTextStep{"Olvenar!\nEine Initiative des Vrakamts"},
            InfoTextStep{"Kommunikationsbüro ›Olvenar!‹\nin der Krumlo-Bundesanstalt für Ernährungsfragen (KBE)\n"
                         "Musterallee 40, 10117 Berlin\nTelefon: 030 23125 100\nFax: 030 23125 199"},
            InfoTextLinksStep{{
                {.label = settings.initiativeContactMail, .url = "mailto:" + settings.initiativeContactMail},
                {.label = webHost(settings.initiativeHomeUrl), .url = settings.initiativeHomeUrl},
            }},
            InfoTitleStep{"Konzeption, Redaktion und Entwicklung"},
            InfoTextStep{"Krumlo Digital GmbH"},
            InfoTitleStep{"Gestaltung"},
            InfoTextStep{"Krumlo Grafikstudio, Hamburg"},
            InfoTitleStep{"Realisierung, Screendesign, UX/UI"},
            InfoTextStep{"Krumlo Interaktiv, Leipzig"},
            InfoTitleStep{"Datenschutzerklärung"},
            InfoTextStep{"Der Schutz deiner persönlichen Daten ist uns wichtig. Diese App ist ein kostenloses Angebot "
                         "des VRAK. Sie enthält deshalb keine Werbung und keine kostenpflichtigen Angebote."},
            InfoTextStep{"Die App liest keine persönlichen Daten wie Name, Adresse oder Standort. Um ihre Seiten an "
                         "den Bildschirm anzupassen, liest sie das Gerätemodell und die Bildschirmgröße; beides "
                         "bleibt auf dem Gerät und wird nicht gespeichert oder weitergegeben. Persönliche Daten oder "
                         "Standortdaten werden weder erhoben noch verarbeitet noch gespeichert."},
            InfoTextStep{"Die App nimmt keinen Kontakt zu sozialen Netzwerken auf, zeigt keine Werbung und bietet "
                         "keine Käufe an, auch keine In-App-Käufe. Sie ist mit keinen Websites verbunden, die solche "
                         "Daten abfragen oder Käufe anbieten."},
            InfoTextStep{"13 Sekunden nach jedem Start fragt die App beim Server der Initiative nach, wie viele "
                         "Rezepte dort bereitliegen. Eine neue Fassung der Rezeptdatenbank lädt sie erst, wenn du "
                         "das bestätigt hast. Dabei werden keine Daten von dir gelesen oder gesendet."},
            InfoTextStep{"Die Informationsseiten im Kapitel „Mehr“ verweisen auf die Website der Initiative, ein "
                         "Angebot des Vrakamts."},
            InfoTitleStep{"Hinweis zu den Rezepten"},
            InfoTextStep{"Die Rezepte wurden dem Vrakamt für die Initiative von den jeweils genannten Personen zur "
                         "Verfügung gestellt. Eine Weitergabe, Vervielfältigung oder gewerbliche Nutzung ist nicht "
                         "gestattet."},
        }};
}

} // namespace olv
