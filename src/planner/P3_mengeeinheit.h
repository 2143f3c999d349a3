#pragma once

#include "planner/amount_unit_choice.h"
#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text_engine.h"
#include "platform/loop/event_loop.h"
#include "platform/scenes/scene.h"
#include "shell/navigation/scene_options.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace olv {

class App;

// The second step of adding an own ingredient: two drums, one for the amount and
// one for the unit, under the ingredient's title and above the confirm icon, which
// stores the choice as an own planner entry and goes back to the planner.
class P3_mengeeinheit final : public Scene {
public:
    static constexpr float confirmHandOverDistance = 10;
    static constexpr double confirmFadeMs = 200;
    static constexpr float confirmRestingAlpha = 0.8f;
    static constexpr float dimmedDrumAlpha = 0.3f;

    explicit P3_mengeeinheit(App& app);

    void onCreate() override;
    void onWillEnter() override;
    void onDidEnter() override;
    void onWillExit() override;

    // A drum: its group moves by the offset; the touch area inside it moves along.
    struct Drum {
        GroupPtr group;
        RectPtr area;
        std::size_t rows = 0;
        std::size_t chosen = 1;
        float heldOffset = 0;
        std::optional<TimerId> settling;
    };

    // What the scene shows, for tests.
    const Drum& amountDrum() const { return amount_; }
    const Drum& unitDrum() const { return unit_; }
    float drumOffset(const Drum& drum) const;
    float pitch() const { return layout_.pitch; }
    const ImagePtr& confirmIcon() const { return confirm_; }
    const std::vector<UnitRow>& units() const { return units_; }

private:
    // Sizes in content units and the drums' behaviour, by device class.
    struct Layout {
        float pitch;           // from one drum row to the next
        float pickerShare;     // of the layout height
        float overscrollRows;  // how far a drum may be pulled beyond its ends
        double settleMs;
        float drumGap;         // between each drum and the middle
        float titleFontFactor; // of the base font, for a title of one line
    };
    static Layout layoutFor(bool isTablet);

    void buildPicker(float top);
    void buildDrum(Drum& drum, const std::vector<std::string>& labels, float left, float width, TextAlign align);
    void buildTitleBand();
    void buildBottomArea(float top);
    bool onDrumTouch(Drum& drum, const TouchEvent& event);
    void settle(Drum& drum);
    void useUnitDrum(bool inUse);
    void confirm();

    App& app_;
    SceneOptions options_;
    Layout layout_;
    float pickerHeight_;
    float pickerTop_ = 0;
    std::vector<UnitRow> units_;
    Drum amount_;
    Drum unit_;
    ImagePtr confirm_;
    bool stored_ = false; // once a visit
};

} // namespace olv
