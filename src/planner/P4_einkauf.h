#pragma once

#include "planner/shopping_entry.h"
#include "planner/rows_near_view.h"
#include "planner/shopping_entries.h"
#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/text.h"
#include "platform/loop/owner.h"
#include "platform/scenes/scene.h"
#include "shell/design/design_tokens.h"
#include "shell/navigation/scene_options.h"
#include "shell/touch/page_scroller.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace olv {

class App;

// The shopping list: every entry still to buy, under its store category in the
// chosen order, equal neighbours merged into one line. A tap on an item ticks it
// off, the X of a category ticks off the whole category; ticked rows fade, the
// counts follow at once and the rows below close up 210 ms later. The page is
// built anew on every entry; the scene stays loaded when it is left. Every entry
// is placed up front and built when it first comes near the visible part.
class P4_einkauf final : public Scene {
public:
    // How long after a tick-off the rows below close up.
    static constexpr std::int64_t compactionDelayMs = 210;

    explicit P4_einkauf(App& app);

    void onWillEnter() override;
    void onWillExit() override;

    // What the page shows, for tests. An entry's view and X are null until the
    // entry first comes near the visible part of the page.
    const std::vector<ShoppingEntry>& entries() const { return shoppingEntry_; }
    const GroupPtr& entryView(std::size_t i) const { return entryViews_.at(i).group; }
    const GroupPtr& closeOf(std::size_t i) const { return entryViews_.at(i).close; }
    const GroupPtr& sortButton() const { return sortButton_; }
    const ImagePtr& doneIcon() const { return doneIcon_; }
    const TextPtr& countLine1() const { return countLine1_; }
    const TextPtr& countLine2() const { return countLine2_; }
    ScrollView& scrollView() { return page_->scrollView(); }

private:
    // The sizes of the page, in content units.
    struct Layout {
        std::string imageFolder;
        ShoppingListSizes list;
        float titleIcon = 0;
        float bandBottomPadding = 0;  // below the subtitle
        float countBoxTopPadding = 0; // above the first count line
        float countLineGap = 0;
        float countBoxBottomPadding = 0;
        float countLineHeight = 0;
        float countBoxRise = 0;  // into the band, beyond the height of a mentor title
        float countTextSpace = 0; // the count lines end this much short of the layout width
        float countTextGap = 0;   // between the count lines and the sort button
        float sortIcon = 0;
        float listBelowCountBox = 0;
        float doneIcon = 0;
        float closeSquare = 0; // the X's touch square at the header's top right
        float closeIcon = 0;
        float rowTextSpace = 0; // a header's or item's text ends this much short of the row's end
        float itemTextLeft = 0;
        float itemTextDrop = 0; // the text's middle below the row's middle
        float tickIcon = 0;
        float tickInset = 0; // from the row's right end
        float spaceAfterList = 0;
    };
    static Layout layoutFor(bool isTablet, const DesignTokens& design, float contentScale);

    struct EntryView {
        GroupPtr group; // null until built
        GroupPtr close; // headers only: the X
        TextPtr text;   // items only: the title, white once released until the row fades
        float y = 0;    // where the entry stands once every slide has ended
    };

    void resetPage();
    void buildPage();
    void layOutCountBox(float bandBottom);
    void layOutDoneIcon(float top);
    void placeEntries(float top);
    RowPlace placeOf(std::size_t i) const;
    void buildEntriesNearView();
    void buildEntry(std::size_t i);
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
    Layout layout_;
    std::vector<ShoppingEntry> shoppingEntry_;
    std::vector<EntryView> entryViews_;
    std::optional<BuiltRows> builtEntries_;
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
