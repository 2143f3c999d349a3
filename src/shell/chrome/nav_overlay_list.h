#pragma once

#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/sprite.h"
#include "platform/display/text.h"
#include "shell/chrome/nav_overlay_layout.h"
#include "shell/design/design_tokens.h"
#include "shell/navigation/nav_overlay_entries.h"

#include <memory>
#include <string>
#include <vector>

namespace olv {

// The objects of one entry row of the overlay menu.
struct NavOverlayRow {
    int number = 0;
    std::string targetScene; // empty: entry 5, which starts the update
    RectPtr sensor;          // the row's touch sensor, which flashes on a press
    RectPtr countArea;       // entry 2 only: the touch zone at the row's right end
    TextPtr count;           // entries with a count; not part of the entry group
    GroupPtr entryGroup;     // icon, title, subtitle: dimmed unless highlighted
    TextPtr title;
    TextPtr subtitle;
    ImagePtr icon;      // none on entry 5
    ImagePtr emptyIcon; // entry 3 only: shown while there are no favourites
    SpritePtr updateIcon; // entry 5 only
};

// What the rows are built with.
struct NavOverlayListStyle {
    std::shared_ptr<const TextEngine> textEngine;
    const DesignTokens& design;
    NavOverlayLayout layout;
    NavOverlayFontSize fontSize;
    bool isTablet = false;
    float width = 0.0f; // the list's width
};

// The menu's list: three dividers and nine entries, built row by row from the top
// into `content`. Every entry group starts dimmed.
class NavOverlayList {
public:
    NavOverlayList(Group& content, const NavOverlayListStyle& style);

    float height() const { return height_; }
    std::vector<NavOverlayRow>& rows() { return rows_; }
    // The entry row with that number; null for a divider or a number outside 1 to 12.
    NavOverlayRow* row(int number);

    // The entry 2 count area opens the result list.
    static constexpr std::string_view countAreaTarget = navOverlayCountAreaTarget;

private:
    void addDivider(const NavOverlayEntry& entry);
    void addEntry(const NavOverlayEntry& entry);
    void addSeparator();
    RectPtr addSensor(float x, float width, float height, float top);
    ImagePtr iconImage(std::string_view file) const;

    Group& content_;
    const NavOverlayListStyle& style_;
    std::vector<NavOverlayRow> rows_;
    float height_ = 0.0f;
};

} // namespace olv
