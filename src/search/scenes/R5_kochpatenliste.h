#pragma once

#include "platform/scenes/scene.h"
#include "platform/widgets/table_view.h"
#include "shell/database/mentor_rows.h"
#include "shell/navigation/scene_options.h"

#include <cstddef>
#include <vector>

namespace olv {

class App;

// The chefs, by last name, each with a shortened description. A chef opens the
// chef's recipes: the result list for several, the recipe page for one. The chefs
// are read once per load; the list reopens where a touch on it last ended.
class R5_kochpatenliste final : public Scene {
public:
    static constexpr std::size_t descriptionCutPhone = 120;
    static constexpr std::size_t descriptionCutTablet = 160;

    explicit R5_kochpatenliste(App& app);

    void onCreate() override;
    void onWillEnter() override;
    void onWillExit() override;
    void onDestroy() override;

    const TableViewPtr& table() const { return table_; }

private:
    struct Layout {
        float rowHeight;
        float nameTop;
        float descriptionGap; // below the name
        float textRightSpace;
        float dividerThickness;
        bool arrowRightEdge;
        std::size_t descriptionCut;
    };
    static Layout layoutFor(bool isTablet, float contentScale);

    void insertRows();
    void drawRow(const TableRow& row);
    void openChef(std::size_t index);

    App& app_;
    SceneOptions options_;
    Layout layout_;
    std::vector<MentorRow> records_;
    TableViewPtr table_;
    Owner rowsOwner_; // the rows' tweens; reset whenever the rows are drawn again
};

} // namespace olv
