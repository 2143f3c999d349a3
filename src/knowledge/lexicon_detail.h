#pragma once

#include "knowledge/lexicon_detail_source.h"
#include "platform/scenes/scene.h"
#include "shell/navigation/scene_options.h"
#include "shell/touch/page_scroller.h"
#include "shell/touch/page_swipe.h"

#include <cstdint>
#include <memory>
#include <string>

namespace olv {

class App;

// One entry page of the storage lexicon: its title, the foods it covers, its storage
// and shelf-life lines and its tip. Serves the lexicon's entries under L2_lexikondetail
// and L2_lexikondetail2, where a swipe walks to the next or previous entry on the
// other name, and a recipe ingredient's advice under R4_lexikondetail, titled with
// the ingredient's name, where a touch only scrolls. Built anew on every entry.
class LexiconDetail final : public Scene {
public:
    LexiconDetail(App& app, const std::string& sceneName);

    void onWillEnter() override;
    void onWillExit() override;

private:
    void buildPage(std::int64_t id);
    ScrollView::Listener pageListener();
    bool stepEntry(SwipeDirection direction);

    App& app_;
    const LexiconDetailSource& source_;
    SceneOptions options_;
    std::unique_ptr<PageScroller> page_;
};

} // namespace olv
