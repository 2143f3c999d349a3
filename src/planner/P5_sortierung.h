#pragma once

#include "platform/display/group.h"
#include "platform/scenes/scene.h"
#include "shell/navigation/scene_options.h"
#include "shell/touch/page_scroller.h"

#include <memory>
#include <vector>

namespace olv {

class App;

// The shopping list's sort order: three rows, the current one marked. A tap on a
// row stores its sort id and goes straight back to the shopping list, which reads
// its list again in that order. Built anew on every entry.
class P5_sortierung final : public Scene {
public:
    // The rows of the page, in their order.
    struct SortOrderRow {
        int id;
        const char* label;
    };
    static constexpr SortOrderRow sortOrderRows[] = {{3, "alphabetisch"}, {1, "Supermarkt"}, {2, "Discounter"}};

    explicit P5_sortierung(App& app);

    void onWillEnter() override;
    void onWillExit() override;

    // The rows as drawn, for tests.
    const std::vector<GroupPtr>& rowViews() const { return rowViews_; }

private:
    void buildPage();
    GroupPtr rowView(const SortOrderRow& row, bool marked);
    void choose(int id);

    App& app_;
    SceneOptions options_;
    std::unique_ptr<PageScroller> page_;
    std::vector<GroupPtr> rowViews_;
};

} // namespace olv
