#pragma once

#include "platform/scenes/scene.h"
#include "shell/navigation/scene_options.h"
#include "shell/touch/page_scroller.h"
#include "shell/touch/page_swipe.h"

#include <memory>
#include <string>

namespace olv {

class App;

// One entry of the storage lexicon, under the names L2_lexikondetail and
// L2_lexikondetail2: its title, the foods it covers, its storage and shelf-life lines
// and its tip. A swipe walks to the next or previous entry on the other name. Built
// anew on every entry.
class L2_lexikondetail final : public Scene {
public:
    L2_lexikondetail(App& app, const std::string& sceneName);

    void onWillEnter() override;
    void onWillExit() override;

private:
    int repairEntryID();
    void buildPage(int id);
    bool stepEntry(SwipeDirection direction);

    App& app_;
    SceneOptions options_;
    std::unique_ptr<PageScroller> page_;
};

} // namespace olv
