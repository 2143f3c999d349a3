#pragma once

#include "platform/scenes/scene.h"
#include "shell/navigation/scene_options.h"
#include "shell/touch/page_scroller.h"

#include <memory>
#include <string>

namespace olv {

class App;

// The storage advice for one ingredient of a recipe, opened by the recipe pages: laid
// out like the lexicon's entry page, from the ingredient page's own reading of the
// entries, titled with the ingredient's name. No swipe. Built anew on every entry.
class R4_lexikondetail final : public Scene {
public:
    R4_lexikondetail(App& app, const std::string& sceneName);

    void onWillEnter() override;
    void onWillExit() override;

private:
    int repairEntryID();
    void buildPage(int id);

    App& app_;
    SceneOptions options_;
    std::unique_ptr<PageScroller> page_;
};

} // namespace olv
