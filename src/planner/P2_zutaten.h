#pragma once

#include "planner/own_ingredient_rows.h"
#include "platform/display/group.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/native/text_field.h"
#include "platform/scenes/scene.h"
#include "platform/widgets/table_view.h"
#include "shell/navigation/scene_options.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace olv {

class App;

// The first step of adding an own ingredient: a text field for typing it, and
// suggestions grouped by initial letters. Whatever is chosen goes into addIngred of
// the navigation state, and the amount and unit picker follows. While the field is
// edited a dim layer covers the scene and the bar's buttons are gone.
class P2_zutaten final : public Scene {
public:
    static constexpr float letterHandOverDistance = 20;
    static constexpr double dimFadeMs = 200;
    static constexpr float dimAlpha = 0.3f;
    static constexpr double letterPressMs = 200;
    static constexpr double letterOthersFadeMs = 100;
    static constexpr double listFadeOutMs = 100;
    static constexpr float listFadedAlpha = 0.2f;
    static constexpr double listFadeInMs = 200;
    static constexpr double rowPressFadeMs = 200;
    static constexpr double rowScrollFadeMs = 50;
    static constexpr const char* placeholderText = "Zutat als Text eingeben";

    explicit P2_zutaten(App& app);

    void onCreate() override;
    void onWillEnter() override;
    void onDidEnter() override;
    void onWillExit() override;

    // What the scene shows, for tests.
    const TextFieldPtr& field() const { return field_; }
    const RectPtr& dimLayer() const { return dim_; }
    const TextPtr& placeholder() const { return placeholder_; }
    TableView& suggestionList() { return *list_; }
    std::size_t currentGroup() const { return currentGroup_; }
    // The white face of a letter button (1 to 9).
    const DisplayObjectPtr& letterFace(std::size_t group) const
    {
        return letterButtons_.at(group - 1)->children().front();
    }
    bool isEditing() const { return editing_; }

private:
    struct Layout;

    void buildHeader();
    void buildLetterColumn();
    void buildSuggestionList();
    void buildDimLayer();
    void createField();
    void onFieldEvent(const TextFieldEvent& event);
    void beginEditing();
    void finishEditing();
    void submitText(const std::string& text);
    void pressLetter(std::size_t group);
    void dragAwayFromLetter(std::size_t group);
    void chooseLetterGroup(std::size_t group);
    void fillList(std::size_t group, float rowHeight);
    void drawRow(const TableRow& row);
    void chooseSuggestion(std::size_t index);
    void openPicker(std::int64_t id, const std::string& title);
    void fadeTo(const DisplayObjectPtr& object, float alpha, double timeMs, std::function<void()> done = {});

    App& app_;
    SceneOptions options_;
    bool tablet_;
    float px_; // one screen pixel in content units
    std::array<std::vector<IngredientSuggestion>, letterGroups.size()> groups_;
    std::size_t currentGroup_ = 1;
    const std::vector<IngredientSuggestion>* shown_ = nullptr;
    std::vector<GroupPtr> letterButtons_;
    TextPtr placeholder_;
    TextFieldSpec fieldSpec_;
    TextFieldPtr field_;
    std::shared_ptr<TableView> list_;
    RectPtr dim_;
    bool editing_ = false;
};

} // namespace olv
