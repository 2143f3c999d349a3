#pragma once

#include "platform/display/display_object.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace olv {

// A box of a group's own coordinates, from its origin.
struct ClipBox {
    float width = 0.0f;
    float height = 0.0f;
};

// A container. Children are drawn in order: a later child lies above an earlier one.
class Group : public DisplayObject {
public:
    // A marker for the stage's root group, which is never removed.
    bool isStageRoot = false;
    // When set, the children are drawn and touched only inside this box, and the
    // group measures exactly this box (scroll views).
    std::optional<ClipBox> clip;

    Group() = default;
    // Children that someone else still holds become free objects: none keeps a
    // pointer to the group that is gone.
    ~Group() override;

    // Appends the child on top (taking it out of any former parent) and returns it.
    template <typename T>
    std::shared_ptr<T> insert(std::shared_ptr<T> child)
    {
        insertAt(children_.size(), child);
        return child;
    }
    // Inserts the child at the given place, clamped to the end.
    void insertAt(std::size_t index, DisplayObjectPtr child);
    void remove(const DisplayObject* child);
    void removeAll();

    const std::vector<DisplayObjectPtr>& children() const { return children_; }
    std::size_t indexOf(const DisplayObject* child) const; // children().size() when absent
    std::size_t numChildren() const { return children_.size(); }

    float width() const override;
    float height() const override;

private:
    std::vector<DisplayObjectPtr> children_;
};

using GroupPtr = std::shared_ptr<Group>;

} // namespace olv
