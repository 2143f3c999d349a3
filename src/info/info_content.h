#pragma once

#include "info/info_page.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace olv {

// One step of an information page's content list, with its arguments.
struct InfoTitleStep {
    std::string text;
};
struct InfoTextStep {
    std::string text;
    InfoTextStyle style = InfoTextStyle::regular;
    InfoTextGap gap = InfoTextGap::usual;
};
struct InfoImageStep {
    std::string file;
    std::optional<float> sourceWidth;
    std::optional<float> sourceHeight;
    InfoImageMode mode = InfoImageMode::column;
    InfoImageGap gap = InfoImageGap::usual;
};
struct InfoCaptionStep {
    std::string text;
};
struct InfoLinkStep {
    InfoLink link;
};
struct InfoTextLinksStep {
    std::vector<InfoTextLink> links;
};
using InfoStep = std::variant<InfoTitleStep, InfoTextStep, InfoImageStep, InfoCaptionStep, InfoLinkStep,
                              InfoTextLinksStep>;

// A whole page: its title block and its content list, run top to bottom.
struct InfoPageContent {
    InfoTitleBlock titleBlock;
    std::vector<InfoStep> steps;
};

// The title block, the content list and the page end.
void buildInfoPage(InfoPage& page, const InfoPageContent& content);
// Steps of a content list, in order, at the page's cursor.
void runInfoSteps(InfoPage& page, const std::vector<InfoStep>& steps);

} // namespace olv
