#pragma once

#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/loop/owner.h"
#include "platform/widgets/scroll_view.h"
#include "shell/chrome/nav_overlay_counts.h"
#include "shell/chrome/nav_overlay_layout.h"
#include "shell/chrome/nav_overlay_list.h"
#include "shell/update/update_overlay_entry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace olv {

class App;

// The overlay menu navOverlay: the app's way between its areas. A panel over the
// right part of the screen lists twelve rows under "Zubereiten", "Planen" and
// "Wissen" with live counts, beside a pane that dims the rest of the screen. It is
// built once, hidden, and opened and closed by fades; the menu button stays above it.
class NavOverlay final : public UpdateOverlayEntry {
public:
    static constexpr double fadeMs = 100.0;
    static constexpr float handOverDistance = 10.0f;

    // Builds the menu hidden into `layer`, with entry 2 highlighted.
    NavOverlay(App& app, Group& layer, DatabaseSource database);
    NavOverlay(const NavOverlay&) = delete;
    NavOverlay& operator=(const NavOverlay&) = delete;
    ~NavOverlay() override;

    // Recomputes the counts, makes the menu visible and fades it in over 100 ms;
    // navOverlayIsVisible is true at once.
    void showNavOverlay();
    // navOverlayIsVisible is false at once; the menu fades out over 100 ms, then
    // scrolls back to its top, resets its edge shadows and becomes invisible.
    void hideNavOverlay() override;
    // Hidden only once its closing fade has ended.
    bool isHidden() const { return !group_->isVisible; }

    // Entry n highlighted, every other entry but 5 dimmed, at once; n is stored in
    // navOverlayHiliteStatus.
    void setNavOverlayHilite(int n);
    // The counts and subtitles of entries 2, 3, 4, 7 and 8, read afresh.
    void refreshNavOverlayCounts() override;

    // Entry 5 "Aktualisierung", for the update of the recipe database.
    void setUpdateSubtitle(const std::string& text) override;
    void playUpdateIcon() override; // from its first frame
    void stopUpdateIcon() override; // paused on its first frame
    void fadeUpdateEntryOut() override;
    // What releasing entry 5 starts; nothing until it is set.
    void setStartUpdateByUser(std::function<void()> startUpdateByUser);

    // Its objects, for the chrome and for tests.
    const GroupPtr& group() const { return group_; }
    NavOverlayRow* row(int number) { return list_->row(number); }
    ScrollView& listView() { return *scroller_; }
    bool listFits() const { return listFits_; }
    const RectPtr& dimmingPane() const { return pane_; }
    const RectPtr& panel() const { return panel_; }
    const ImagePtr& topEdgeShadow() const { return topShadow_; }
    const ImagePtr& bottomEdgeShadow() const { return bottomShadow_; }
    const NavOverlayLayout& layout() const { return layout_; }

private:
    void buildPane();
    void buildPanel(float panelHeight);
    void buildClaim(float panelLeft, float panelTop);
    void buildList(float panelLeft, float listTop);
    void buildEdgeShadows(float panelLeft, float listTop);
    void wireEntryTouches();
    void wireSensor(const RectPtr& sensor, int number, std::string target);
    void pressEntry(const RectPtr& sensor, int number, TimerId& flash);
    void dragAwayFromEntry(const RectPtr& sensor, int number, TimerId flash);
    void onTouchNavOverlayButton(int number, const std::string& target);
    void onListScroll(const ScrollEvent& event);
    void closed();
    void fadeEntryGroup(NavOverlayRow& row, float alpha, double timeMs);

    App& app_;
    DatabaseSource database_;
    NavOverlayLayout layout_;
    NavOverlayFontSize fontSize_;
    GroupPtr group_;
    RectPtr pane_;
    RectPtr panel_;
    ScrollViewPtr scroller_;
    std::unique_ptr<NavOverlayListStyle> listStyle_;
    std::unique_ptr<NavOverlayList> list_;
    ImagePtr topShadow_;
    ImagePtr bottomShadow_;
    bool listFits_ = false;
    std::function<void()> startUpdateByUser_;
    uint64_t latestFade_ = 0;
    Owner owner_; // last: the fades and flashes die first
};

} // namespace olv
