#pragma once

#include "platform/display/group.h"
#include "platform/display/text_engine.h"
#include "shell/design/design_tokens.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>

namespace olv {

// One tab: its label and the scene of its area.
struct TabBarTab {
    std::string_view label;
    std::string_view areaScene;
};

inline constexpr std::array<TabBarTab, 5> tabBarTabs{{
    {"Rezepte", "R1_suche"},
    {"Lexikon", "L1_lexikonstart"},
    {"Regeln", "G1_regelnstart"},
    {"Planer", "P1_planer"},
    {"Mehr", "M1_mehrstart"},
}};

// The tab bar with one tab per main area. It is built once and never shown: it
// takes no space (TabBarHeight is 0), is never drawn and never receives a touch.
// Its operations only keep the selection, which start-up, the title scene and the
// golden-rule pages set.
class TabBar {
public:
    // createTabBar: builds the five tabs, hidden, into `layer`.
    TabBar(Group& layer, std::shared_ptr<const TextEngine> textEngine, const DesignTokens& design, float contentWidth,
           float contentHeight);
    TabBar(const TabBar&) = delete;
    TabBar& operator=(const TabBar&) = delete;
    ~TabBar();

    // Selects tab 1, whatever n is.
    void TabBarSetStart(int n);
    // n from 1 to 5 and not the selected tab: tab n becomes the selected one; 0:
    // nothing is selected; anything else changes nothing.
    void TabBarSetButton(int n);
    // Opacity 0; it stays hidden.
    void TabBarHide();

    // 1 to 5, 0 for none; none before TabBarSetStart.
    std::optional<int> selectedTab() const { return selected_; }
    bool isMarked(int tab) const;
    const GroupPtr& group() const { return group_; }

private:
    void mark(int tab, bool marked);

    GroupPtr group_;
    std::array<bool, tabBarTabs.size()> marked_{};
    std::optional<int> selected_;
};

} // namespace olv
