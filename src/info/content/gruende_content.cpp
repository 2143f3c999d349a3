// "Die Gründe": why households throw food away. Figures: the forsa poll of January 2011
// for the federal consumer ministry (1,001 people from 14 on, as the ministry reported it)
// and the study of the Universität Stuttgart of 2012 for the same ministry, both named in
// the caption.
#include "info/content/info_contents.h"

namespace olv {

// Returns the fixed content of a page that leads from a short introduction with an image, through
// three titled sections on shopping, storage and eating, to a button into another scene of the
// app. The steps are listed in reading order, and the page's argument depends on it: the reasons
// come first, then a one-line lead-in, then the button that answers it. That lead-in ends in a
// colon, so a step put between it and the button would break the sentence.
InfoPageContent gruendeContent()
{
    // The poll's shares, about a quarter, 19 and 84 percent, add up to well over 100, so they
    // can't be slices of one whole and must not be summed or charted as such. The 84 percent cover
    // two reasons together, an expired date and spoiled goods. The button leads to a scene through
    // targetScene, unlike the website buttons on other pages, which set only a url. The scene name
    // is a plain string the compiler can't check, so renaming that scene means changing it here
    // too.
    return InfoPageContent{
        .titleBlock = {.title = "Die Gründe", .subtitle = "Warum werfen wir soviel weg?", .iconName = "gruende"},
        .steps = {
            InfoTextStep{"Lebensmittel sind bei uns jederzeit und überall zu haben. Wo sie herkommen und wie viel "
                         "Arbeit, Wasser und Energie in ihnen stecken, sehen wir kaum noch. Im hektischen Alltag "
                         "tappen wir deshalb leicht in Wegwerffallen, die sich vermeiden lassen."},
            InfoImageStep{.file = "mehr_infoillu_c.png",
                          .sourceWidth = 1600.0f, .sourceHeight = 900.0f, .mode = InfoImageMode::wide},
            InfoCaptionStep{"Warum Lebensmittel im Müll landen\n"
                            "Quellen: Universität Stuttgart (2012) und forsa-Umfrage (2011), beide für das "
                            "Bundesernährungsministerium"},
            InfoTitleStep{"Beim Einkauf"},
            InfoTextStep{"Rund ein Viertel der Befragten wirft Lebensmittel weg, weil zu viel gekauft wurde, 19 "
                         "Prozent nennen zu große Packungen. Wer ohne Plan einkauft, greift nach dem, was gut "
                         "aussieht, was gerade im Angebot ist oder in der großen Packung billiger scheint. Zu Hause "
                         "fehlt dann die Zeit oder die Idee, alles zu verbrauchen. Ein kurzer Blick in den "
                         "Kühlschrank und ein Einkaufszettel helfen schon viel."},
            InfoTitleStep{"Bei der Aufbewahrung"},
            InfoTextStep{"Die Studie der Universität Stuttgart nennt neben dem Einkauf ohne Plan die falsche "
                         "Lagerung als häufigen Grund: Viele Lebensmittel verderben, weil sie am falschen Ort oder "
                         "bei der falschen Temperatur liegen, oder weil sie hinten im Kühlschrank in Vergessenheit "
                         "geraten. 84 Prozent der Befragten werfen Lebensmittel weg, weil das Haltbarkeitsdatum "
                         "abgelaufen oder die Ware verdorben ist. Oft wird auch das Mindesthaltbarkeitsdatum als Wegwerfdatum verstanden. Es sagt "
                         "aber nur, bis wann der Hersteller bestimmte Eigenschaften garantiert. Ob ein Lebensmittel "
                         "noch gut ist, zeigen Augen, Nase und Zunge meist zuverlässig."},
            InfoTitleStep{"Beim Kochen und Essen"},
            InfoTextStep{"Wer die Mengen falsch einschätzt, hat am Ende Reste auf dem Herd und auf dem Teller. "
                         "Auch im Restaurant und in der Kantine "
                         "bleibt viel übrig, wenn die Portionen größer sind als der Hunger."},
            InfoTextStep{"Was du dagegen tun kannst:"},
            InfoLinkStep{{.label = "10 Goldene Regeln gegen Lebensmittelverschwendung",
                          .url = "",
                          .targetScene = "G1_regelnstart",
                          .iconFile = "icon_navoverlay_goldeneregeln.png",
                          .iconSize = 40.0f}},
        }};
}

} // namespace olv
