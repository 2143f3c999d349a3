#pragma once

#include "platform/display/image.h"
#include "platform/scenes/scene.h"
#include "platform/widgets/table_view.h"
#include "shell/database/recipe_list_rows.h"
#include "shell/navigation/scene_options.h"

#include <cstddef>
#include <vector>

namespace olv {

class App;

// The list of the current result: one row per recipe of searchRecipeList with its
// category, its shortened title, a mark for fresh recipes and a favourite toggle. A
// row opens the recipe page. Everything is built anew on every entry, from the list
// and the database as they are then, so a favourite changed on the recipe page shows.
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

    void build();
    void drawRow(const TableRow& row);
    void addFavoriteToggle(Group& row, float rowHeight, std::size_t index);
    void onTouchFavSensor(std::size_t index, Group& toggle, Point centre);
    void openRecipe(std::size_t index);

    App& app_;
    SceneOptions options_;
    Layout layout_;
    std::vector<RecipeListRow> records_;
    GroupPtr content_;
    TableViewPtr table_;
    Owner buildOwner_; // the rows' tweens and touches; reset with every build
};

} // namespace olv
