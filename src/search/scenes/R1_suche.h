#pragma once

#include "platform/display/shapes.h"
#include "platform/scenes/scene.h"
#include "search/chooser/search_chooser.h"
#include "search/page/result_button.h"
#include "search/slots/search_slot_view.h"
#include "shell/navigation/scene_options.h"
#include "shell/touch/page_scroller.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace olv {

class App;
class SearchCalculation;
class SearchLowerPage;

// The hub of the app: three ingredient slots and a category slot, the result
// button with the number of matching recipes, below them the prize banner and the
// boxes, and the chooser that fades in over the page. The page is built once; an
// entry refreshes only the search result (and everything after a database update).
class R1_suche final : public Scene {
public:
    R1_suche(App& app, const std::string& name, std::shared_ptr<SearchCalculation> searchcalculation);
    ~R1_suche() override;

    void onCreate() override;
    void onWillEnter() override;
    void onDidEnter() override;
    void onWillExit() override;

    // The slots' operations that reach the page.
    void openSlotChooser(int k);
    void chooseSearchEntry(std::int64_t uid, const std::string& title);
    void onIngredClearTouch(int k);
    void onCatClearTouch();
    void drawSearchSlots();
    void showResultCount();

    // For tests.
    SearchChooser& searchChooser() { return *searchChooser_; }
    const SearchSlotView& slotView(int k) const { return *slots_[static_cast<std::size_t>(k - 1)]; }
    const ResultButton& resultButton() const { return *resultButton_; }
    PageScroller& pageScroller() { return *pageScroller_; }
    const SearchLowerPage& lowerPage() const { return *lowerPage_; }

private:
    float layOutHeader();
    float layOutHeading(const char* text, float top);
    float layOutSlots(float top);
    void fillSearchChooser();
    void onTouchShowResultButton();

    App& app_;
    std::shared_ptr<SearchCalculation> searchcalculation_;
    SceneOptions options_;
    std::optional<PageScroller> pageScroller_;
    std::array<std::unique_ptr<SearchSlotView>, 4> slots_;
    std::unique_ptr<ResultButton> resultButton_;
    std::unique_ptr<SearchLowerPage> lowerPage_;
    std::unique_ptr<SearchChooser> searchChooser_;
};

} // namespace olv
