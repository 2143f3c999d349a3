#pragma once

#include "platform/display/image.h"
#include "platform/scenes/scene.h"
#include "shell/navigation/scene_options.h"
#include "shell/touch/page_scroller.h"

#include <cstdint>
#include <memory>
#include <string>

namespace olv {

class App;
struct GoldenRule;

// The page of one golden rule, under the names G2_regelndetail and G2_regelndetail2:
// its number, name and text, and a picture at a place drawn anew on every build (rule
// 7's with today's date), or for rule 1 a button to the planner. A swipe goes to the
// next or previous rule, wrapping, on the other name. Built anew on every entry.
class G2_regelndetail final : public Scene {
public:
    static constexpr int64_t swipeMs = 200;
    static constexpr float plannerHandOverDistance = 10.0f;
    static constexpr double plannerFadeMs = 200.0;
    static constexpr float plannerRestAlpha = 0.8f;
    static constexpr int64_t plannerFadeThroughMs = 200;

    struct Layout {
        float numberSize;
        Point numberOffset; // left of the left margin and above ContentStart
        float picture;
        std::string pictureFolder;
        float plannerInset; // from each end of the layout width
    };

    // Where the picture stands in the layout width.
    enum class PicturePlace { left, centre, right };

    G2_regelndetail(App& app, const std::string& sceneName);

    void onWillEnter() override;
    void onWillExit() override;

private:
    std::int64_t repairRuleNumber();
    void buildPage(const GoldenRule& rule);
    float layOutHeader(const GoldenRule& rule);
    float layOutPicture(int number, float top);
    void drawDate(const Image& picture);
    float layOutPlannerButton(float top);
    void openPlanner();
    bool stepRule(int direction);

    App& app_;
    SceneOptions options_;
    Layout layout_;
    std::unique_ptr<PageScroller> page_;
};

} // namespace olv
