#pragma once

#include "platform/touch/touch_event.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace olv {

class Group;

// The properties a tween can animate.
enum class Property { x, y, alpha, xScale, yScale, rotation };
inline constexpr int propertyCount = 6;

// A point in the coordinates of the stage (content units).
struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

// An axis-aligned box in stage coordinates.
struct Bounds {
    float xMin = 0.0f;
    float yMin = 0.0f;
    float xMax = 0.0f;
    float yMax = 0.0f;
    bool contains(Point p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
};

// The base of everything on the stage. Objects are owned by their parent group
// through shared pointers; anyone else (a scene, a tween) holds a shared or a weak
// pointer. The defaults are the app's display defaults: anchored at the top-left corner.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    // A touch listener returns true when it handled the report; a handled report
    // reaches no object below.
    using TouchListener = std::function<bool(const TouchEvent&)>;

    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    float x = 0.0f;
    float y = 0.0f;
    float anchorX = 0.0f;
    float anchorY = 0.0f;
    float alpha = 1.0f;
    float xScale = 1.0f;
    float yScale = 1.0f;
    float rotation = 0.0f; // degrees, clockwise
    bool isVisible = true;
    bool isHitTestable = true; // false: never receives touches (besides being invisible)
    // A system layer on the stage (the status-bar strip, alerts): app layers that open
    // later are put below it (Stage::insertBelowSystemLayers).
    bool isSystemLayer = false;

    TouchListener touchListener;

    // The size of the object's own content, before scaling. Groups report the
    // extent of their children.
    virtual float width() const { return 0.0f; }
    virtual float height() const { return 0.0f; }

    Group* parent() const { return parent_; }
    // Takes the object out of its parent; it is destroyed when nobody else holds it.
    void removeSelf();

    float& property(Property p);
    float property(Property p) const;

    // The tween that last started on a property decides its value (see TweenSystem).
    uint64_t propertyOwner(Property p) const { return propertyOwners_[static_cast<int>(p)]; }
    void setPropertyOwner(Property p, uint64_t tweenId) { propertyOwners_[static_cast<int>(p)] = tweenId; }

    // Transform from the object's local content coordinates to the stage.
    Point localToStage(Point local) const;
    Point stageToLocal(Point stage) const;
    // The object's own box in stage coordinates (rotation ignored for the box).
    Bounds stageBounds() const;
    // Visible through every ancestor, up to the stage's root.
    bool isShownOnStage() const;

private:
    friend class Group;
    Group* parent_ = nullptr;
    std::array<uint64_t, propertyCount> propertyOwners_{};
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

// The bottom edge, in its parent, of an object placed at its top-left anchor.
inline float bottomOf(const DisplayObject& object)
{
    return object.y + object.height();
}

} // namespace olv
