#pragma once

#include "platform/display/image.h"
#include "platform/scenes/scene.h"
#include "platform/widgets/table_view.h"
#include "shell/database/recipe_list_records.h"
#include "shell/navigation/shared_list.h"
#include "shell/navigation/scene_options.h"

#include <cstddef>
#include <cstdint>

namespace olv {

class App;

// The list of the current result: one row per recipe of searchRecipeList with its
// category, its shortened title, a mark for fresh recipes and a favourite toggle. A
// row opens the recipe page. An entry builds everything anew from the list and the
// database as they are then, so a favourite changed on the recipe page shows; only
// when the list is the very one shown and nothing was written to the database since
// it was read do the rows stay as they are. The records are read as rows come into
// view, so a long list opens at the cost of its first screen.
class R2_rezepteliste final : public Scene {
public:
    static constexpr std::size_t titleCutPhone = 65;
    static constexpr std::size_t titleCutTablet = 120;

    explicit R2_rezepteliste(App& app);

    void onWillEnter() override;
    void onWillExit() override;
    void onDestroy() override;

    // The table of the last build; null before the first entry.
    const TableViewPtr& table() const { return table_; }

private:
    struct Layout {
        float rowHeight;
        float categoryTop;
        float titleGap; // below the category line
        float favoriteRadius;
        float favoriteInset; // the circle's centre lies this many radii left of the right padding
        float freshScale;
        Point freshOffset; // the fresh mark's centre from the title's top-left corner
        bool arrowRightEdge;
        std::size_t titleCut;
    };
    static Layout layoutFor(bool isTablet, float baseFont);

    bool showsCurrentRecords() const;
    void goToStoredOffset();
    void build();
    void drawRow(const TableRow& row);
    void addFavoriteToggle(Group& row, float rowHeight, std::size_t index);
    void onTouchFavSensor(std::size_t index, Group& toggle, Point centre);
    void openRecipe(std::size_t index);

    App& app_;
    SceneOptions options_;
    Layout layout_;
    RecipeListRecords records_;
    SharedList<std::int64_t> shownList_; // the list records_ were read for
    std::int64_t readAtChange_ = -1; // the database's change count then; -1: to be read anew
    GroupPtr content_;
    TableViewPtr table_;
    Owner buildOwner_; // the rows' tweens and touches; reset with every build
};

} // namespace olv
