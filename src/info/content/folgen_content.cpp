// "Die Folgen": water, climate and hunger. Figures: the federal food ministry (farming's
// share of fresh water), Water Footprint Network, Umweltbundesamt (3,900 litres a day),
// Kritischer Agrarbericht 2009, Öko-Institut 2007, FAO 2011 and 2012; the car distances
// are our own division by 150 g CO₂ per kilometre.
#include "info/content/info_contents.h"

namespace olv {

// Returns the fixed content of a page as a title block and an ordered list of steps, with nothing
// read from settings or device. Three sections follow one another, each opened by a title and a
// text; the first two add a wide image and a caption with its sources, while the third names its
// sources inside the text. The order in the list is the reading order, so an image and its caption
// have to move together when a section is rearranged.
InfoPageContent folgenContent()
{
    // The car distances follow from the CO₂ figures: 13.3 kg / 0.15 kg per kilometre is about
    // 88.7, written as 89, and 0.75 / 0.15 is 5. A new emission value therefore means changing
    // both distances, the text and the caption. The 150 grams of the apple are unrelated; its 125
    // litres are for one fruit, about 833 per kilogram, while cheese and beef are given per
    // kilogram. The two images differ in shape, 1600 by 1060 and 1600 by 900, so their sizes can't
    // be copied from one step to the other.
    return InfoPageContent{
        .titleBlock = {.title = "Die Folgen",
                       .subtitle = "Welche Auswirkungen hat die Verschwendung?",
                       .iconName = "folgen"},
        .steps = {
            InfoTitleStep{"Wir verbrauchen unnötig Wasser."},
            InfoTextStep{"Die Landwirtschaft braucht weltweit rund 70 Prozent des genutzten Süßwassers. Dazu kommt "
                         "das Wasser für Verarbeitung, Transport, Kühlung und Lagerung. In einem Apfel von 150 "
                         "Gramm stecken so etwa 125 Liter Wasser, in einem Kilogramm Käse 3.178 Liter und in einem "
                         "Kilogramm Rindfleisch 15.415 Liter. Rechnet man das Wasser in allem ein, was wir kaufen, "
                         "verbraucht jeder Mensch in Deutschland täglich über 3.900 Liter. Was wir wegwerfen, "
                         "haben wir umsonst bewässert."},
            InfoImageStep{.file = "mehr_infoillu_e.png",
                          .sourceWidth = 1600.0f, .sourceHeight = 1060.0f, .mode = InfoImageMode::wide},
            InfoCaptionStep{"Quellen: waterfootprint.org; umweltbundesamt.de; Bundesministerium für Ernährung, "
                            "Landwirtschaft und Verbraucherschutz"},
            InfoTitleStep{"Wir belasten die Umwelt."},
            InfoTextStep{"Etwa ein Fünftel der Treibhausgase in Deutschland geht auf unsere Ernährung zurück. Ein "
                         "Kilogramm Rindfleisch verursacht rund 13,3 Kilogramm CO₂, ein Kilogramm Brot rund 0,75 "
                         "Kilogramm. Ein Auto, das 150 Gramm CO₂ je Kilometer ausstößt, käme damit 89 Kilometer "
                         "weit, mit dem Brot 5 Kilometer (unsere eigene Rechnung). Dazu kommen die Arbeit, die Zeit "
                         "und die Ackerfläche, die jedes Lebensmittel braucht, bevor es bei uns auf dem Tisch steht."},
            InfoImageStep{.file = "mehr_infoillu_d.png",
                          .sourceWidth = 1600.0f, .sourceHeight = 900.0f, .mode = InfoImageMode::wide},
            InfoCaptionStep{"Wasserverbrauch und CO₂-Ausstoß je Kilogramm Lebensmittel\n"
                            "Quellen: Water Footprint Network; Öko-Institut (2007); Kritischer Agrarbericht (2009); "
                            "Autokilometer bei 150 g CO₂/km: eigene Rechnung"},
            InfoTitleStep{"Wir verschärfen weltweit die Not."},
            InfoTextStep{"Rund 870 Millionen Menschen auf der Welt hungern (FAO 2012). Zugleich geht etwa ein "
                         "Drittel aller erzeugten Lebensmittel verloren oder wird verschwendet, rund 1,3 Milliarden "
                         "Tonnen im Jahr (FAO 2011). Was wir in den reichen Ländern kaufen und wegwerfen, erhöht die "
                         "Nachfrage und die Preise auf dem Weltmarkt. Das trifft vor allem die Menschen in ärmeren "
                         "Ländern, die einen großen Teil ihres Einkommens für Essen ausgeben."},
        }};
}

} // namespace olv
