#pragma once

#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/scenes/scene.h"
#include "shell/navigation/scene_options.h"
#include "shell/touch/page_scroller.h"

#include <memory>

namespace olv {

class App;

// The list of the ten golden rules under a three-line heading: each row shows the
// rule's number, its title in capitals and a small picture, rule 7's with the year.
// A row opens the rule's page. Built once per load, so it keeps its scroll offset and
// the year it was built with while it stays loaded.
class G1_regelnstart final : public Scene {
public:
    static constexpr float handOverDistance = 20.0f;
    static constexpr double highlightFadeMs = 200.0;
    static constexpr float highlightAlpha = 0.3f;

    struct Layout {
        float rowHeight;
        float numberColumn; // width of the number column at the row's left end
        float numberSize;
        float picture;
        float lineThickness;
    };

    G1_regelnstart(App& app, const std::string& sceneName);

    void onCreate() override;
    void onWillEnter() override;
    void onWillExit() override;

private:
    float layOutHeading();
    void layOutLine(float y);
    void layOutRow(int number, float top);
    void drawYear(const Image& picture);
    void wireRow(const RectPtr& highlight, int number);
    void openRule(int number);

    App& app_;
    SceneOptions options_;
    Layout layout_;
    std::unique_ptr<PageScroller> page_;
};

} // namespace olv
