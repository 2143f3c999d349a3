#pragma once

#include "knowledge/lexicon_data.h"
#include "platform/display/text_engine.h"
#include "shell/design/design_tokens.h"
#include "shell/touch/page_scroller.h"

#include <memory>
#include <string>
#include <vector>

namespace olv {

// How storage and shelf-life lines stand: on phones the icon sits in five blanks at
// the start of the text; on tablets the text is indented beside a larger icon.
enum class LexiconLineForm { phone, tablet };

// What an entry page of the lexicon shows.
struct LexiconEntryPage {
    std::string title;
    std::string includesLine; // the second header line; empty for none
    std::vector<const LexiconDetailInfo*> storage;
    std::vector<const LexiconDetailInfo*> shelfLife;
    std::vector<const LexiconDetailInfo*> tips;
    LexiconLineForm lineForm = LexiconLineForm::phone;
};

// The entry's page with its lines from `lines`.
LexiconEntryPage lexiconEntryPage(const LexiconDetailTitle& entry, const std::vector<LexiconDetailInfo>& lines,
                                  std::string includesLine, LexiconLineForm lineForm);

// The page frame of an entry page: Green20 below a Green100 top, with the scene's listener.
PageScrollerSpec lexiconPageFrame(ScrollView::Listener listener);

// Lays the page out in the frame, from its ContentStart down, and closes the frame.
void layOutLexiconEntryPage(PageScroller& page, const DesignTokens& design,
                            const std::shared_ptr<const TextEngine>& engine, float contentWidth,
                            const LexiconEntryPage& entry);

} // namespace olv
