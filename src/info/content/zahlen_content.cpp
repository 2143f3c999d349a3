// "Die Zahlen": how much food is thrown away. Figures: the study of the Universität
// Stuttgart of 2012 for the federal food ministry (Kranert et al., "Ermittlung der
// weggeworfenen Lebensmittelmengen ..."), and for the product groups the GfK household
// survey of 2016/2017 for the ministry as analysed in Thünen Working Paper 92 (Schmidt et
// al. 2018); both named in the paragraphs and captions. The lorry loads are our own
// calculation at 25 t a load.
#include "info/content/info_contents.h"

namespace olv {

InfoPageContent zahlenContentBeforeVideo()
{
    return InfoPageContent{
        .titleBlock = {.title = "Die Zahlen", .subtitle = "Wieviel werfen wir weg?", .iconName = "zahlen"},
        .steps = {
            InfoTitleStep{"Jedes achte Lebensmittel, das wir kaufen, werfen wir weg."},
            InfoTextStep{"Wie viel das ist und wo es im Müll landet, zeigt unser kurzer Film. Schau ihn dir an und "
                         "erfahre, was jeder Haushalt dagegen tun kann:"},
        }};
}

std::vector<InfoStep> zahlenContentAfterVideo()
{
    return {
        InfoTitleStep{"Wie viele Lebensmittel werfen wir weg?"},
        InfoTextStep{"Lebensmittel gehen auf dem ganzen Weg vom Hersteller bis auf den Teller verloren: in der "
                     "Industrie, im Handel, in Kantinen und Restaurants und in den Haushalten. Zusammen sind das in "
                     "Deutschland rund 11 Millionen Tonnen im Jahr. Nach unserer eigenen Rechnung füllt diese Menge "
                     "rund 440.000 Lastwagen mit je 25 Tonnen. So steht es in einer Studie der Universität "
                     "Stuttgart aus dem Jahr 2012. Nicht mitgezählt sind die Verluste in der Landwirtschaft, etwa "
                     "bei der Ernte, die noch hinzukommen."},
        InfoImageStep{.file = "mehr_infoillu_a.png",
                      .sourceWidth = 1600.0f, .sourceHeight = 900.0f, .mode = InfoImageMode::wide},
        InfoCaptionStep{"Lebensmittelabfälle in Deutschland nach Bereichen\n"
                        "Quelle: Universität Stuttgart, Studie für das Bundesernährungsministerium (2012)"},
        InfoTitleStep{"Was werfen wir weg?"},
        InfoTextStep{"61 Prozent der Abfälle, rund 6,7 Millionen Tonnen, entstehen in den Haushalten. Jeder von "
                     "uns wirft im Jahr 81,6 Kilogramm Lebensmittel weg. 47 Prozent davon wären vermeidbar, "
                     "weitere 18 Prozent zum Teil. Das kostet jeden Einzelnen rund 235 Euro im Jahr. Am häufigsten "
                     "landen Obst und Gemüse im Müll: Sie machen 44 Prozent der vermeidbaren Abfälle aus. Eine "
                     "Befragung von fast 7.000 Haushalten in den Jahren 2016 und 2017 zeigt dasselbe Bild: Obst "
                     "und Gemüse 34 Prozent, dann Gekochtes und Zubereitetes mit 16 und Brot und Backwaren mit 14 "
                     "Prozent."},
        InfoImageStep{.file = "mehr_infoillu_b.png",
                      .sourceWidth = 1600.0f, .sourceHeight = 900.0f, .mode = InfoImageMode::wide},
        InfoCaptionStep{"Vermeidbare Lebensmittelabfälle der Haushalte nach Produktgruppen\n"
                        "Quellen: GfK 2016/2017 für das Bundesernährungsministerium (Thünen-Institut 2018); "
                        "Universität Stuttgart (2012)"},
    };
}

} // namespace olv
