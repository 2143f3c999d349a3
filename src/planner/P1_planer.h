#pragma once

#include "planner/planner_layout.h"
#include "planner/planner_row.h"
#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/scenes/scene.h"
#include "shell/navigation/scene_options.h"
#include "shell/touch/page_scroller.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace olv {

class App;

// The planner list: every recipe on the planner as a group with its entries scaled
// to the chosen portions, then the user's own entries, under two count lines and
// above the ways on (adding an ingredient, shopping, clearing). A tap strikes an
// entry or takes the strike back, the X of a group removes it, and the clearings
// empty the list or drop what is struck; removed rows fade and the rows below
// slide up. The page is built anew on every entry and the scene unloads itself
// once it has been left.
class P1_planer final : public Scene {
public:
    static constexpr float handOverDistance = 10;
    static constexpr double pressFadeMs = 200;
    static constexpr double headerPressMs = 100;
    static constexpr float headerPressAlpha = 0.3f;
    static constexpr double groupFadeMs = 200;
    static constexpr double clearAllFadeMs = 150;
    static constexpr double clearMarkedFadeMs = 200;
    static constexpr float clearMarkedAlpha = 0.3f;
    static constexpr int64_t compactionDelayMs = 210;
    static constexpr double slideMs = 200;
    static constexpr double fillerSlideMs = 150;
    static constexpr double scrollBackMs = 300;

    explicit P1_planer(App& app);

    void onWillEnter() override;
    void onDidEnter() override;
    void onWillExit() override;
    void onDidExit() override;

    // What the page shows, for tests. A row's view and strike are null until the
    // row first comes near the visible part of the page.
    const std::vector<PlannerRow>& rows() const { return plannerRow_; }
    const GroupPtr& rowView(std::size_t i) const { return rowViews_.at(i).group; }
    const ImagePtr& strikeOf(std::size_t i) const { return rowViews_.at(i).strike; }
    const GroupPtr& buttonBlock() const { return buttonBlock_; }
    const GroupPtr& emptyState() const { return emptyState_; }
    const RectPtr& bottomFiller() const { return filler_; }
    ScrollView& scrollView() { return page_->scrollView(); }

private:
    // A row's place on the page, known for every row once the page is built; its
    // display objects are built when it first comes near the visible part.
    struct RowView {
        GroupPtr group;        // null until built
        ImagePtr strike;       // entry rows only, once built
        float y = 0;           // where the row stands once every slide has ended
        float band = 0;        // its height above the divider
        float strikeDrop = 0;  // entry rows: the strike's two random offsets (0 to 1),
        float strikeShift = 0; // drawn in row order when the page is built
        bool faded = false;    // a removal faded it before it was built: it never is
    };
    struct HeaderTexts {
        TextStyle title;
        TextStyle subtitle;
        float width = 0; // both wrap at it
    };
    // A stretch of the page's content, top to bottom.
    struct Span {
        float from = 0;
        float to = 0;
    };

    void resetPage();
    void buildPage();
    void layOutHeaderBand();
    void layOutCountBox();
    void layOutEmptyState(float top);
    void placeRows(float top);
    HeaderTexts headerTexts() const;
    float headerBand(float titleHeight, float subtitleHeight) const;
    Span nearView(float reachAbove) const;
    bool reaches(const RowView& view, float y, Span span) const;
    void buildRowsNearView();
    void buildRow(std::size_t i);
    void buildHeader(std::size_t i);
    void buildEntry(std::size_t i);
    void layOutButtonBlock(float rowsBottom);
    GroupPtr button(const std::string& label, float width, float height, const ButtonGradient& fill,
                    std::function<void()> action);
    void pressable(const GroupPtr& control, const DisplayObjectPtr& highlight, float pressedAlpha, double pressMs,
                   std::function<void()> action, std::function<void(bool pressed)> look = {});
    TextPtr text(const std::string& content, const std::string& font, float size, Color color, float wrapWidth = 0);
    void fillCountLines();

    void tapEntry(std::size_t i);
    void strikeEntry(std::size_t i);
    void unstrikeEntry(std::size_t i);
    void setEntryBuy(std::size_t i, int buy);
    void showRowsBuy(const std::vector<std::size_t>& rows, int buy);
    void removeGroup(std::int64_t recipeID);
    void clearAllEntries();
    void clearMarkedEntries();
    void fadeRows(const std::vector<std::size_t>& indices, float alpha, double timeMs);
    void compactPlannerRows();
    void showEmptyState();
    void openRecipe(std::int64_t recipeID);
    void addIngredient();
    void goShopping();

    App& app_;
    SceneOptions options_;
    PlannerLayout layout_;
    std::vector<PlannerRow> plannerRow_;
    std::vector<RowView> rowViews_;
    GroupPtr rowsLayer_;                 // the built rows, in row order
    std::vector<std::size_t> builtRows_; // their indices, ascending
    std::optional<std::int64_t> pendingGroup_;
    std::unique_ptr<PageScroller> page_;
    TextPtr countLine1_;
    TextPtr countLine2_;
    GroupPtr emptyState_;
    GroupPtr buttonBlock_;
    float blockY_ = 0;
    float blockPinnedY_ = 0;
    float blockHeight_ = 0;
    RectPtr filler_;
    float contentHeight_ = 0;
};

} // namespace olv
