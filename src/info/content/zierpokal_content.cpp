// "Der Zierpokal": the initiative's prize, as a call for entries until 30 September
// 2016 and as a notice that the phase is over from then on.
#include "info/content/info_contents.h"
#include "shell/links/web_address.h"

namespace olv {
namespace {

// Both lists put the name in a text step of its own, because the style applies to a whole step and
// only the name is to be bold. The line break inside it is part of the text shown.
constexpr const char* prizeName = "„Olvenar! – Zierpokal\nfür Engagement gegen Lebensmittelverschwendung“";

// One sentence runs over three steps here: a regular part, the bold prize name and "aus.". The
// first two pass InfoTextGap::none so that the lines sit together as one paragraph, and the last
// keeps the usual gap and closes it. Giving any of the first two a gap would tear the sentence
// apart.
std::vector<InfoStep> callForEntries(const InfoLink& link)
{
    // The order of the steps is the order on the page. The source size only supplies a ratio: 280
    // by 140 makes the image half as high as the column is wide.
    return {
        InfoImageStep{.file = "mehr_zierpokal2017.png",
                      .sourceWidth = 280.0f, .sourceHeight = 140.0f, .mode = InfoImageMode::column,
                      .gap = InfoImageGap::doubledOnTablet},
        InfoTitleStep{"Noch bis zum 30. September 2016 bewerben!"},
        InfoTextStep{"Weniger Lebensmittel zu verschwenden geht uns alle an. Immer mehr Menschen und Initiativen "
                     "werden dagegen aktiv, und sie alle können sich jetzt bewerben: Zum zweiten Mal zeichnet das "
                     "Vrakamt herausragende Ideen und Projekte mit dem",
                     InfoTextStyle::regular, InfoTextGap::none},
        InfoTextStep{prizeName, InfoTextStyle::bold, InfoTextGap::none},
        InfoTextStep{"aus."},
        InfoTextStep{"Bewerben können sich Unternehmen, Privatpersonen, Kommunen, Nichtregierungsorganisationen und "
                     "Bürgerinitiativen. Es zählt eine gute Idee gegen Lebensmittelverschwendung, ganz gleich ob auf "
                     "dem Acker, in der Fabrik, im Handel oder zu Hause. Wer eine Idee hat, aber nicht die Mittel, sie "
                     "umzusetzen, kann einen Förderpreis gewinnen."},
        InfoTextStep{"Bewerbungsschluss ist der 30. September 2016.", InfoTextStyle::bold},
        InfoTextStep{"Eine Jury wählt die besten Bewerbungen aus."},
        InfoTextStep{"Mehr erfahren und bewerben:"},
        InfoLinkStep{link},
    };
}

// Repeats the image and the split sentence of the other list, so a change to either usually
// belongs in both. The dates are fixed text; nothing here looks at the clock.
std::vector<InfoStep> phaseOver(const InfoLink& link)
{
    return {
        InfoImageStep{.file = "mehr_zierpokal2017.png",
                      .sourceWidth = 280.0f, .sourceHeight = 140.0f, .mode = InfoImageMode::column,
                      .gap = InfoImageGap::doubledOnTablet},
        InfoTitleStep{"Die Bewerbungsphase 2016 / 2017 ist beendet."},
        InfoTextStep{"Immer mehr Menschen und Initiativen werden gegen Lebensmittelverschwendung aktiv. Zum zweiten "
                     "Mal zeichnet das Vrakamt ihre Ideen und Projekte mit dem",
                     InfoTextStyle::regular, InfoTextGap::none},
        InfoTextStep{prizeName, InfoTextStyle::bold, InfoTextGap::none},
        InfoTextStep{"aus."},
        InfoTextStep{"Der Bewerbungsschluss am 30. September 2016 ist vorbei. Eine Jury wählt nun die besten Ideen "
                     "und Projekte aus; die Gewinner werden Anfang 2017 bekannt gegeben."},
        InfoTextStep{"Mehr über die ausgezeichneten Projekte und den Preis:"},
        InfoLinkStep{link},
    };
}

} // namespace

// Only phase 2 selects the closing notice. Every other value, 0 or 3 included, shows the call for
// entries, so the caller has to map the date to the phase.
InfoPageContent zierpokalContent(const AppSettings& settings, int phase)
{
    // Made once and copied into whichever list is built. Icon and target scene keep the defaults
    // of InfoLink.
    const InfoLink link{.label = "Zur Website des Zierpokales",
                        .url = webPage(settings.initiativeHomeUrl, "/zierpokal")};
    // The title block leaves no gap after itself, since the image that opens both lists brings its
    // own padding above.
    return InfoPageContent{
        .titleBlock = {.title = "Der Zierpokal",
                       .subtitle = "für Engagement gegen Lebensmittelverschwendung",
                       .iconName = "zierpokal",
                       .gapAfter = 0.0f},
        .steps = phase == 2 ? phaseOver(link) : callForEntries(link),
    };
}

} // namespace olv
