/*
 * Lays out one centred row of text labels in a group that is neither drawn nor hit-tested, and
 * keeps the marks and the selected tab number. Tabs count from 1 while the mark array counts from
 * 0, so access to a single mark goes through a range check first.
 */
#include "shell/chrome/tab_bar.h"

#include "platform/display/text.h"

namespace olv {
namespace {

constexpr int tabCount = static_cast<int>(tabBarTabs.size());

bool isTab(int n)
{
    return n >= 1 && n <= tabCount;
}

} // namespace

TabBar::TabBar(Group& layer, std::shared_ptr<const TextEngine> textEngine, const DesignTokens& design,
               float contentWidth, float contentHeight)
    : group_(layer.insert(std::make_shared<Group>()))
{
    group_->isVisible = false;
    group_->isHitTestable = false;
    group_->y = contentHeight - design.TabBarHeight;
    const float step = design.TabBarButtonWidth + design.TabBarButtonDist;
    // No gap follows the last tab, so one TabBarButtonDist is added back: five widths of 60 with
    // gaps of 5 in 335 make a row of 320 that starts at 7.5.
    float x = (contentWidth - step * static_cast<float>(tabCount) + design.TabBarButtonDist) / 2.0f;
    for (const TabBarTab& tab : tabBarTabs) {
        auto label = group_->insert(std::make_shared<Text>(
            textEngine, std::string(tab.label), TextStyle{design.myFonts.sansBold, design.fontSize.TabBarButton},
            design.TabBarButtonWidth, TextAlign::center));
        label->x = x;
        x += step;
    }
}

TabBar::~TabBar()
{
    group_->removeSelf();
}

bool TabBar::isMarked(int tab) const
{
    return isTab(tab) && marked_[static_cast<std::size_t>(tab - 1)];
}

void TabBar::mark(int tab, bool marked)
{
    if (isTab(tab)) {
        marked_[static_cast<std::size_t>(tab - 1)] = marked;
    }
}

void TabBar::TabBarSetStart(int /*n*/)
{
    mark(5, false);
    mark(1, true);
    selected_ = 1;
}

void TabBar::TabBarSetButton(int n)
{
    if (n == 0) {
        marked_.fill(false);
        selected_ = 0;
        return;
    }
    if (!isTab(n) || selected_ == n) {
        return;
    }
    // A held 0 also passes this test; mark ignores it, as 0 is no tab.
    if (selected_) {
        mark(*selected_, false);
    }
    mark(n, true);
    selected_ = n;
}

void TabBar::TabBarHide()
{
    group_->alpha = 0.0f;
}

} // namespace olv
