#pragma once

#include "planner/shopping_entry.h"
#include "planner/shopping_layout.h"
#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/text.h"
#include "platform/loop/owner.h"
#include "platform/scenes/scene.h"
#include "shell/navigation/scene_options.h"
#include "shell/touch/page_scroller.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace olv {

class App;

// The shopping list: every entry still to buy, under its store category in the
// chosen order, equal neighbours merged into one line. A tap on an item ticks it
// off, the X of a category ticks off the whole category; ticked rows fade, the
// counts follow at once and the rows below close up 210 ms later. The page is
// built anew on every entry; the scene stays loaded when it is left.
class P4_einkauf final : public Scene {
public:
    static constexpr float handOverDistance = 10;
    static constexpr double pressFadeMs = 200;
    static constexpr double itemPressMs = 100;
    static constexpr double itemFadeMs = 200;
    static constexpr double headerFadeMs = 200;
    static constexpr double categoryItemFadeMs = 150;
    static constexpr double sortButtonFadeMs = 200;
    static constexpr std::int64_t compactionDelayMs = 210;
    static constexpr double slideMs = 200;
    static constexpr double scrollBackMs = 300;

    explicit P4_einkauf(App& app);

    void onWillEnter() override;
    void onWillExit() override;

    // What the page shows, for tests.
    const std::vector<ShoppingEntry>& entries() const { return shoppingEntry_; }
    const GroupPtr& entryView(std::size_t i) const { return entryViews_.at(i).group; }
    const GroupPtr& closeOf(std::size_t i) const { return entryViews_.at(i).close; }
    const GroupPtr& sortButton() const { return sortButton_; }
    const ImagePtr& doneIcon() const { return doneIcon_; }
    const TextPtr& countLine1() const { return countLine1_; }
    const TextPtr& countLine2() const { return countLine2_; }
    ScrollView& scrollView() { return page_->scrollView(); }

private:
    struct EntryView {
        GroupPtr group;
        GroupPtr close; // headers only: the X
        TextPtr text;   // items only: the title, white once released until the row fades
        float y = 0;    // where the entry stands once every slide has ended
    };

    void resetPage();
    void buildPage();
    void layOutCountBox(float bandBottom);
    void layOutDoneIcon(float top);
    void layOutList(float top);
    EntryView headerView(std::size_t i);
    EntryView itemView(std::size_t i);
    void fillCountLines(bool entering);
    void showSortButton(bool shown);

    void tickItem(std::size_t i);
    void tickCategory(std::size_t i);
    void fadeEntries(const std::vector<std::size_t>& indices, double timeMs);
    void startCompaction();
    void compactShoppingRows();
    void openSortOrder();
    void backToPlanner();

    App& app_;
    SceneOptions options_;
    ShoppingLayout layout_;
    std::vector<ShoppingEntry> shoppingEntry_;
    std::vector<EntryView> entryViews_;
    std::unique_ptr<PageScroller> page_;
    TextPtr countLine1_;
    TextPtr countLine2_;
    GroupPtr sortButton_;
    bool sortButtonShown_ = true;
    ImagePtr doneIcon_;
    float contentHeight_ = 0;
    // The waiting compactions of the present build: a rebuild or leaving drops them.
    Owner compactions_;
};

} // namespace olv
