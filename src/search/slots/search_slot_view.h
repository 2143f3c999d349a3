#pragma once

#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "shell/navigation/search_slot.h"

#include <functional>

namespace olv {

class App;
class Owner;

// The view of one search slot, from back to front: the grey body that takes the
// slot's touch while it is open, the green layer, the label, the clear zone at the
// right end (touchable only while the slot is chosen) and three icons of which at
// most one shows: the arrow (open), the cross (chosen), the fix mark (fixed).
class SearchSlotView {
public:
    struct Actions {
        std::function<void()> openChooser; // the body was released while open
        std::function<void()> clear;       // the clear zone was released while chosen
    };

    // `category` draws the category slot, whose fixed state has a white label.
    SearchSlotView(App& app, const Owner& owner, bool category, Actions actions);

    const GroupPtr& group() const { return group_; }
    float height() const { return height_; }

    // Shows the row: label text, colours, icon, and whether body and clear zone react.
    void draw(const SearchSlot& slot);

    // For tests: the parts a person sees and touches.
    const Rect& body() const { return *body_; }
    const Rect& greenLayer() const { return *green_; }
    const Text& label() const { return *label_; }
    const RectPtr& clearZone() const { return clearZone_; }
    const RectPtr& bodyPtr() const { return body_; }

private:
    void wireTouches(Actions actions);
    ImagePtr icon(const char* file, float size, float rightInset);
    void fade(const DisplayObjectPtr& object, float alpha);

    App& app_;
    const Owner& owner_;
    bool category_;
    float width_;
    float height_;
    GroupPtr group_;
    RectPtr body_;
    RectPtr green_;
    TextPtr label_;
    RectPtr clearZone_;
    ImagePtr arrow_;
    ImagePtr cross_;
    ImagePtr fixMark_;
};

} // namespace olv
