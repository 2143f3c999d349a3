#pragma once

#include "info/info_page.h"
#include "platform/scenes/scene.h"
#include "shell/database/mentor_rows.h"
#include "shell/navigation/scene_options.h"

#include <memory>
#include <vector>

namespace olv {

class App;

// Every chef with full name and whole description; a tap opens the chef's recipes
// in the result list or, for one recipe, the recipe page. Built once per load from
// the database as it is then; every entry returns to the offset stored under "M3".
class M9_kochpaten final : public Scene {
public:
    static constexpr float friction = 0.98f;
    static constexpr float rowHandOverDistance = 10.0f;
    static constexpr double rowFadeMs = 200.0;
    static constexpr float rowRestAlpha = 0.2f;

    explicit M9_kochpaten(App& app);

    void onCreate() override;
    void onWillEnter() override;
    void onWillExit() override;

    InfoPage* page() const { return page_.get(); }
    // The touch areas of the rows, in list order.
    const std::vector<RectPtr>& rowAreas() const { return rowAreas_; }

private:
    ScrollView::Listener swipeStoringOffset();
    void layOutLine(Color color, float alpha);
    void layOutChef(const MentorRow& chef);
    void wireChefTouch(const RectPtr& area, std::int64_t uid);
    void openRecipesOf(std::int64_t uid);

    App& app_;
    SceneOptions options_;
    std::unique_ptr<InfoPage> page_;
    std::vector<MentorRow> chefs_;
    std::vector<RectPtr> rowAreas_;
};

} // namespace olv
