#pragma once

#include "planner/planner_row.h"
#include "planner/planner_rows.h"
#include "planner/rows_near_view.h"
#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/scenes/scene.h"
#include "shell/design/design_tokens.h"
#include "shell/navigation/scene_options.h"
#include "shell/touch/page_scroller.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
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
    // The sizes of the page, in content units.
    struct Layout {
        std::string imageFolder;
        PlannerListSizes list;
        float left = 0; // the page's text margins
        float right = 0;
        float width = 0;        // the content width
        float titleIcon = 0;    // the title's icon, at the band's right edge
        float titleTextGap = 0; // between the band's texts and its icon
        float bandBottomPadding = 0;
        float countBoxPadding = 0;
        float basketIcon = 0;
        float rowsBelowCountBox = 0;
        float headerTextTop = 0; // the header's title below its top
        float headerTextBottom = 0;
        float headerTextGap = 0;    // between the header's texts and the X's square
        float closeSquare = 0;      // the X's touch square, holding its icon
        float closeSquareTop = 0;   // below the header's top
        float closeSquareReach = 0; // how far the square reaches into the right margin
        float closeIcon = 0;
        float entryIcon = 0;
        float entryTextGap = 0; // between an entry's text and its icon
        float strikeHeight = 0;
        float strikeStart = 0; // from the text's left edge, plus up to strikeStartJitter
        float strikeStartJitter = 0;
        float strikeRise = 0; // above the row's middle, less up to strikeDropJitter
        float strikeDropJitter = 0;
        float strikePerCharacter = 0;
        float strikeMaxLength = 0;
        float blockBelowRows = 0;
        float blockGap = 0; // between the block's bars
        float blockBasketIcon = 0;
        float clearingPadding = 0; // around the clearing heading and buttons
        float clearingButtonGap = 0;
        float clearingBottom = 0;
        float emptyStateGap = 0; // between the empty state's parts
    };
    static Layout layoutFor(bool isTablet, const DesignTokens& design, float contentWidth, float contentScale);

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

    void resetPage();
    void buildPage();
    void layOutHeaderBand();
    void layOutCountBox();
    void layOutEmptyState(float top);
    void placeRows(float top);
    HeaderTexts headerTexts() const;
    float headerBand(float titleHeight, float subtitleHeight) const;
    RowPlace placeOf(std::size_t i) const;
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
    Layout layout_;
    std::vector<PlannerRow> plannerRow_;
    std::vector<RowView> rowViews_;
    std::optional<BuiltRows> builtRows_;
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
