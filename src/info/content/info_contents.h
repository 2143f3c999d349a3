#pragma once

#include "info/info_content.h"
#include "shell/app.h"

namespace olv {

// The texts and images of the information pages, one content file each.

// "Die Zahlen" in two parts: the title block and the lead-in, then what follows the video tile.
InfoPageContent zahlenContentBeforeVideo();
std::vector<InfoStep> zahlenContentAfterVideo();
InfoPageContent gruendeContent();
InfoPageContent folgenContent();
InfoPageContent initiativeContent(const AppSettings& settings);
// Android takes its own rating text and store page; every other platform the App Store's.
InfoPageContent ueberDieseAppContent(const AppSettings& settings, bool isAndroid);
InfoPageContent impressumContent(const AppSettings& settings);
// phase 1: the call for entries; 2: the application phase is over.
InfoPageContent zierpokalContent(const AppSettings& settings, int phase);

} // namespace olv
