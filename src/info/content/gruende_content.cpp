// "Die Gründe": why households throw food away. Figures: forsa poll of 2019 and the
// study of the Universität Stuttgart of 2012, both named in the caption.
#include "info/content/info_contents.h"

namespace olv {

InfoPageContent gruendeContent()
{
    return InfoPageContent{
        .titleBlock = {.title = "Die Gründe", .subtitle = "Warum werfen wir soviel weg?", .iconName = "gruende"},
        .steps = {
            InfoTextStep{"Lebensmittel sind bei uns jederzeit und überall zu haben. Wo sie herkommen und wie viel "
                         "Arbeit, Wasser und Energie in ihnen stecken, sehen wir kaum noch. Im hektischen Alltag "
                         "tappen wir deshalb leicht in Wegwerffallen, die sich vermeiden lassen."},
            InfoImageStep{"mehr_infoillu_c.png", 1600.0f, 900.0f, InfoImageMode::wide},
            InfoCaptionStep{"Warum Lebensmittel im Müll landen\n"
                            "Quellen: Universität Stuttgart, Studie zu Lebensmittelabfällen in Deutschland (2012); "
                            "forsa, Umfrage zum Umgang mit Lebensmitteln im Haushalt (2019)"},
            InfoTitleStep{"Beim Einkauf"},
            InfoTextStep{"92 Prozent der Befragten haben in den letzten zwölf Monaten Lebensmittel weggeworfen, 29 "
                         "Prozent, weil sie zu viel gekauft hatten. Wer ohne Plan einkauft, greift nach dem, was gut "
                         "aussieht, was gerade im Angebot ist oder in der großen Packung billiger scheint. Zu Hause "
                         "fehlt dann die Zeit oder die Idee, alles zu verbrauchen. Ein kurzer Blick in den "
                         "Kühlschrank und ein Einkaufszettel helfen schon viel."},
            InfoTitleStep{"Bei der Aufbewahrung"},
            InfoTextStep{"Die Studie der Universität Stuttgart nennt neben dem Einkauf ohne Plan die falsche "
                         "Lagerung als häufigen Grund: Viele Lebensmittel verderben, weil sie am falschen Ort oder "
                         "bei der falschen Temperatur liegen, oder weil sie hinten im Kühlschrank in Vergessenheit "
                         "geraten. Oft wird auch das Mindesthaltbarkeitsdatum als Wegwerfdatum verstanden. Es sagt "
                         "aber nur, bis wann der Hersteller bestimmte Eigenschaften garantiert. Ob ein Lebensmittel "
                         "noch gut ist, zeigen Augen, Nase und Zunge meist zuverlässig."},
            InfoTitleStep{"Beim Kochen und Essen"},
            InfoTextStep{"Wer die Mengen falsch einschätzt, hat am Ende Reste auf dem Herd und auf dem Teller. "
                         "32 Prozent der Befragten haben zu viel gekocht. Auch im Restaurant und in der Kantine "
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
