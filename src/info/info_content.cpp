/*
 * Turns a content list into calls on the page, title block first and page end last, with each step
 * continuing at the cursor the one before it left.
 */
#include "info/info_content.h"

namespace olv {
namespace {

// One overload for each alternative of InfoStep; std::visit fails to compile if a new step type is
// added without one.
struct StepRunner {
    InfoPage& page;
    void operator()(const InfoTitleStep& s) const { page.addInfoTitle(s.text); }
    void operator()(const InfoTextStep& s) const { page.addInfoText(s.text, s.style, s.gap); }
    void operator()(const InfoImageStep& s) const
    {
        page.addInfoImage(s.file, s.sourceWidth, s.sourceHeight, s.mode, s.gap);
    }
    void operator()(const InfoCaptionStep& s) const { page.addInfoCaption(s.text); }
    void operator()(const InfoLinkStep& s) const { page.addInfoLink(s.link); }
    void operator()(const InfoTextLinksStep& s) const { page.addInfoTextLinks(s.links); }
};

} // namespace

void buildInfoPage(InfoPage& page, const InfoPageContent& content)
{
    page.infoTitleBlock(content.titleBlock);
    runInfoSteps(page, content.steps);
    page.infoPageEnd();
}

// Does not end the page, so whoever calls this directly still has to do that after the last step.
void runInfoSteps(InfoPage& page, const std::vector<InfoStep>& steps)
{
    for (const InfoStep& step : steps) {
        std::visit(StepRunner{page}, step);
    }
}

} // namespace olv
