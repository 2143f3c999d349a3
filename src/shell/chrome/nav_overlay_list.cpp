/*
 * Builds the rows of the menu from the navOverlayEntries table, stacked downwards in one content
 * group. The constructor walks the table once; each add function places its objects at height_ and
 * then advances it by the space used, so the order of calls fixes the layout and height_ ends as
 * the height of the whole list. Icon, title and subtitle go into a group per entry so that one
 * opacity dims them together. The finished rows are kept in rows_, through which the menu later
 * wires touches and changes texts.
 */
#include "shell/chrome/nav_overlay_list.h"

#include "shell/text/uppercase.h"

namespace olv {
namespace {

constexpr float dividerTitleX = 10.0f;
constexpr double updateIconLoopMs = 533.328; // 16 frames of 33.333 ms
constexpr int updateIconFrames = 16;
// 160 loops of 533.328 ms come to about 85 seconds of animation.
constexpr int updateIconMaxLoops = 160;

// Takes the colour by value, so the shared token or constant passed in keeps its own opacity.
Color withAlpha(Color c, float a)
{
    c.a = a;
    return c;
}

} // namespace

// Both arguments are kept as references, so they must outlive the list. NavOverlay declares
// listStyle_ before list_, which destroys the list first.
NavOverlayList::NavOverlayList(Group& content, const NavOverlayListStyle& style) : content_(content), style_(style)
{
    for (const NavOverlayEntry& entry : navOverlayEntries) {
        if (entry.kind == NavOverlayRowKind::divider) {
            addDivider(entry);
            continue;
        }
        addEntry(entry);
        if (entry.hasLine) {
            addSeparator();
        }
    }
}

// The pointer leads into rows_, which the constructor fills; adding a row later could move the
// elements and leave it dangling. Dividers are never stored there, so their numbers give null.
NavOverlayRow* NavOverlayList::row(int number)
{
    for (NavOverlayRow& r : rows_) {
        if (r.number == number) {
            return &r;
        }
    }
    return nullptr;
}

void NavOverlayList::addDivider(const NavOverlayEntry& entry)
{
    const float h = style_.layout.dividerHeight;
    auto bar = content_.insert(std::make_shared<Rect>(style_.width, h));
    bar->fill = NavOverlayColors::dividerTitleBg.color();
    bar->y = height_;
    auto title = content_.insert(std::make_shared<Text>(
        style_.textEngine, transformStringToUppercase(entry.title),
        TextStyle{style_.design.myFonts.sansBold, style_.fontSize.dividerTitle}));
    title->color = withAlpha(white, NavOverlayColors::dividerTitleAlpha);
    title->x = dividerTitleX;
    title->anchorY = 0.5f;
    // Centred in the bar by its anchor: a bar of 18 units starting at 100 puts the title at 109.
    title->y = height_ + h / 2.0f;
    height_ += h;
}

RectPtr NavOverlayList::addSensor(float x, float width, float height, float top)
{
    auto sensor = content_.insert(std::make_shared<Rect>(width, height));
    sensor->fill = NavOverlayColors::buttonSensorHilite.color();
    // Starts at the opacity a flash ends with, so the sensor stays unseen until it is pressed.
    sensor->alpha = NavOverlayColors::buttonSensorHiliteAlpha.after;
    sensor->x = x;
    sensor->y = top;
    return sensor;
}

ImagePtr NavOverlayList::iconImage(std::string_view file) const
{
    const std::string folder = style_.isTablet ? "imagestablet/" : "images/";
    const float size = style_.layout.iconHeight;
    auto icon = std::make_shared<Image>(folder + std::string(file), size, size);
    icon->anchorX = 0.5f;
    icon->anchorY = 0.5f;
    return icon;
}

void NavOverlayList::addEntry(const NavOverlayEntry& entry)
{
    const NavOverlayLayout& l = style_.layout;
    const float top = height_;
    // The centre line that the row's contents hang on. On a tablet a row starting at 100 with a
    // height of 66 has it at 133; the title then ends at 131 and the subtitle is placed at 135.
    const float c = top + l.buttonHeight / 2.0f;
    NavOverlayRow row;
    row.number = entry.number;
    row.targetScene = std::string(entry.targetScene);
    row.sensor = addSensor(0.0f, style_.width, l.buttonHeight, top);
    // Inserted after the row sensor and over its right end, so that this part of the row can lead
    // to a different scene.
    if (entry.number == 2) {
        row.countArea = addSensor(style_.width - l.subSensorWidth, l.subSensorWidth, l.buttonHeight, top);
    }
    if (entry.hasCount) {
        row.count = content_.insert(std::make_shared<Text>(
            style_.textEngine, "", TextStyle{style_.design.myFonts.sansBold, style_.fontSize.buttonAddInfo},
            l.subSensorWidth, TextAlign::right));
        row.count->color = withAlpha(white, NavOverlayColors::buttonAddInfoAlpha);
        // The box is as wide as the count area and right-aligned: in a list 280 wide with indent 5
        // and width 60 it runs from 215 to 275.
        row.count->x = style_.width - l.addInfoIndent - l.subSensorWidth;
        row.count->anchorY = 0.5f;
        row.count->y = c + 1.0f;
    }

    row.entryGroup = content_.insert(std::make_shared<Group>());
    row.entryGroup->alpha = NavOverlayColors::buttonNotActiveOpac;
    if (entry.number == 5) {
        row.updateIcon = row.entryGroup->insert(std::make_shared<Sprite>(
            SpriteSheet{style_.isTablet ? "imagesprites/updateicon_sprite_108_16.png"
                                        : "imagesprites/updateicon_sprite_200_16.png",
                        updateIconFrames, updateIconLoopMs, updateIconMaxLoops},
            l.iconHeight, l.iconHeight));
        row.updateIcon->anchorX = 0.5f;
        row.updateIcon->anchorY = 0.5f;
        row.updateIcon->x = l.titleIndent / 2.0f;
        row.updateIcon->y = c;
    } else {
        row.icon = row.entryGroup->insert(iconImage(entry.icon));
        row.icon->x = l.titleIndent / 2.0f;
        row.icon->y = c;
    }
    // Both icons share one position, so whoever shows this one must hide the regular icon, and the
    // reverse.
    if (entry.number == 3) {
        row.emptyIcon = row.entryGroup->insert(iconImage("icon_navoverlay_merkliste_leer.png"));
        row.emptyIcon->x = l.titleIndent / 2.0f;
        row.emptyIcon->y = c;
        row.emptyIcon->isVisible = false;
    }
    row.title = row.entryGroup->insert(std::make_shared<Text>(
        style_.textEngine, std::string(entry.title), TextStyle{style_.design.myFonts.sansBold, style_.fontSize.buttonTitle}));
    row.title->color = withAlpha(white, NavOverlayColors::buttonTitleAlpha);
    row.title->x = l.titleIndent;
    row.title->anchorY = 1.0f;
    row.title->y = c - l.titleShift.top;
    row.subtitle = row.entryGroup->insert(std::make_shared<Text>(
        style_.textEngine, std::string(entry.subtitle),
        TextStyle{style_.design.myFonts.sansRegular, style_.fontSize.buttonSubTitle}));
    row.subtitle->color = withAlpha(white, NavOverlayColors::buttonSubTitleAlpha);
    row.subtitle->x = l.titleIndent;
    row.subtitle->y = c + l.titleShift.bottom;
    rows_.push_back(std::move(row));
    // Advanced last, because every position above derives from the old value.
    height_ += l.buttonHeight;
}

void NavOverlayList::addSeparator()
{
    auto line = content_.insert(std::make_shared<Rect>(style_.width, style_.layout.buttonLineHight));
    line->fill = withAlpha(NavOverlayColors::buttonLine.color(), NavOverlayColors::buttonLineAlpha);
    line->y = height_;
    // The line takes space of its own: after an entry of 40 units and a line of 1, the next row
    // starts 41 units further down.
    height_ += style_.layout.buttonLineHight;
}

} // namespace olv
