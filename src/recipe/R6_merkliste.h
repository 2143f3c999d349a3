#pragma once

#include "platform/display/image.h"
#include "platform/scenes/scene.h"
#include "platform/widgets/table_view.h"
#include "recipe/favorite_list_rows.h"
#include "shell/navigation/scene_options.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace olv {

class App;

// The favourites, grouped under headings in the list's own order of categories.
// A recipe row puts its recipe on the planner or takes it off by its toggle and
// opens the favourites' recipe page, which walks the favourites in this order.
// Everything is built anew on every entry, so changes made on a recipe page show.
class R6_merkliste final : public Scene {
public:
    static constexpr std::size_t titleCutPhone = 60;
    static constexpr std::size_t titleCutTablet = 120;
    // Shown instead of the recipes while the list is empty.
    static constexpr std::string_view emptyListText =
        "Auf Deiner Merkliste steht noch kein Rezept.\n\n"
        "Tippe in der Liste der gefundenen Rezepte oder auf der Seite eines Rezepts auf das Herz, "
        "dann kommt das Rezept hierher.\n\n"
        "Von dieser Liste aus kannst Du Rezepte gleich auf den Planer setzen.";

    explicit R6_merkliste(App& app);

    void onWillEnter() override;
    void onWillExit() override;
    void onDestroy() override;

    // Of the last build; empty before the first entry.
    const TableViewPtr& table() const { return table_; }
    const FavoriteList& list() const { return list_; }
    // The display row of a record, from 0.
    std::size_t displayRowOf(std::size_t record) const;

private:
    struct Layout {
        float titleRowHeight;
        float headingHeight;
        float recipeHeight;
        float emptyTextHeight;
        float fillerHeight;
        float titleIconSize;
        std::string iconFolder;
        float textIndent; // of headings and recipe titles, beyond the left padding
        float titleRightSpace; // on tablets wide enough that a long title stays clear of the toggle
        float toggleRadius;
        float toggleInset; // the toggle's centre lies this many radii left of the right padding
        float freshScale;
        Point freshOffset; // the fresh mark's centre from the title's left edge and vertical centre
        std::size_t titleCut;
    };
    static Layout layoutFor(bool isTablet, float listTitle1);

    void build();
    float heightOf(FavoriteRowKind kind) const;
    void drawRow(const TableRow& row);
    void drawTitleRow(Group& view);
    void drawHeadingRow(Group& view, const FavoriteDisplayRow& row, float width, float height);
    void drawRecipeRow(Group& view, Group& ground, const FavoriteDisplayRow& row, float width, float height);
    void drawEmptyTextRow(Group& view);
    void drawLines(const TableRow& row, Group& ground);
    void addPlannerToggle(Group& view, float rowHeight, std::size_t record);
    Point toggleCentre(float rowHeight) const;
    void onTouchFavSensor(std::size_t record);
    void askToTakeOff(std::int64_t uid);
    void setPlannerState(std::size_t record, bool onPlanner);
    void showStoredPlannerState(std::size_t record);
    void openRecipe(std::size_t record);

    App& app_;
    SceneOptions options_;
    Layout layout_;
    FavoriteList list_;
    GroupPtr content_;
    TableViewPtr table_;
    Owner buildOwner_; // the rows' tweens and touches; reset with every build
};

} // namespace olv
