#pragma once

#include "info/mehr_menu_entries.h"
#include "platform/display/shapes.h"
#include "platform/scenes/scene.h"
#include "shell/navigation/scene_options.h"
#include "shell/touch/page_scroller.h"

#include <memory>
#include <vector>

namespace olv {

class App;

// The "Mehr" menu: a header and ten rows, eight that open the information pages and
// two that leave for the initiative's website after asking. Built once per load;
// entered again it shows as it was left. It has no page swipe.
class M1_mehrstart final : public Scene {
public:
    static constexpr float rowHandOverDistance = 20.0f;
    static constexpr double rowFadeMs = 200.0;
    static constexpr float rowPressedAlpha = 0.2f;

    explicit M1_mehrstart(App& app);

    void onCreate() override;
    void onWillEnter() override;
    void onWillExit() override;

    // The touch areas of the rows, in menu order.
    const std::vector<RectPtr>& rowAreas() const { return rowAreas_; }
    PageScroller* frame() const { return frame_.get(); }

private:
    void layOutHeader();
    void layOutDivider();
    void layOutRow(const MehrMenuEntry& entry);
    void wireRowTouch(const RectPtr& area, const MehrMenuEntry& entry);

    App& app_;
    SceneOptions options_;
    std::unique_ptr<PageScroller> frame_;
    std::vector<RectPtr> rowAreas_;
};

} // namespace olv
