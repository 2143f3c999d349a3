// "Die Initiative": who stands behind "›Olvenar!‹". Publisher, initiative and partners
// are the app's own fictional names.
#include "info/content/info_contents.h"
#include "shell/links/web_address.h"

namespace olv {

// Returns the content of a page that opens with a picture directly under its title block, tells
// the story of the initiative and ends with a button to its website. The website address comes
// from the settings and is used twice, shortened by webHost in the running text and in full as the
// button's target, so a changed setting reaches both.
InfoPageContent initiativeContent(const AppSettings& settings)
{
    // The blanks after "Auf" and before "findest" belong to the literals, because the host is
    // joined in without any of its own. The literals after the plus are merged by the compiler
    // first, so they count as one operand. The picture is 280 by 224, a ratio of 5 to 4, and uses
    // the column mode instead of the wide one.
    return InfoPageContent{
        .titleBlock = {.title = "Die Initiative", .subtitle = "Olvenar!", .iconName = "initiative", .gapAfter = 0.0f},
        .steps = {
            InfoImageStep{.file = "mehr_wimselquartett.png",
                          .sourceWidth = 280.0f, .sourceHeight = 224.0f, .mode = InfoImageMode::column},
            InfoTextStep{"Das Vrakamt (VRAK) hat die Initiative ›Olvenar!‹ im Jahr 2012 ins Leben gerufen, um zu "
                         "zeigen, wie sich die Verschwendung von Lebensmitteln verringern lässt. Unterstützt wird sie "
                         "von Industrie, Handel, Gastronomie und Landwirtschaft, von Verbraucherverbänden, Kirchen und "
                         "Nichtregierungsorganisationen. Gemeinsam mit dem Krumlo Tafelnetz e. V. und der Krumlo "
                         "Marktforum gGmbH veranstaltet die Initiative bundesweit eine Reihe von Aktionstagen. Dort "
                         "zeigen Partner aus der Region einfache und kreative Wege, Lebensmittel vor der Tonne zu "
                         "bewahren. Darüber hinaus informieren viele weitere Akteure unter dem Namen ›Olvenar!‹ über "
                         "die Hintergründe und darüber, was jeder Einzelne tun kann."},
            InfoTextStep{"Auf " + webHost(settings.initiativeHomeUrl) +
                         " findest du Zahlen und Fakten zur Lebensmittelverschwendung, Tipps dagegen und kreative "
                         "Rezepte für Reste."},
            InfoLinkStep{{.label = "zur Website der Initiative", .url = settings.initiativeHomeUrl}},
        }};
}

} // namespace olv
