#pragma once

#include "platform/display/group.h"

#include <memory>

namespace olv {

// The logical screen: its size in content units and how many content units make
// one device pixel (horizontally). Fixed for the whole run.
struct ContentArea {
    float width = 320.0f;
    float height = 480.0f;
    float scale = 0.5f; // content units per device pixel
};

// The root of the display tree. Objects created later are inserted later and lie above;
// the native layer lies above them all.
class Stage {
public:
    explicit Stage(ContentArea area)
        : area_(area), root_(std::make_shared<Group>()), nativeLayer_(std::make_shared<Group>())
    {
        root_->isStageRoot = true;
        nativeLayer_->isStageRoot = true;
    }

    const ContentArea& area() const { return area_; }
    Group& root() { return *root_; }
    const Group& root() const { return *root_; }
    const GroupPtr& rootPtr() const { return root_; }
    // The native controls (text fields): drawn above the whole tree and touched first.
    Group& nativeLayer() { return *nativeLayer_; }
    const Group& nativeLayer() const { return *nativeLayer_; }

    // Puts a layer on top of everything of the app, yet below the system layers.
    void insertBelowSystemLayers(const DisplayObjectPtr& layer)
    {
        std::size_t at = root_->numChildren();
        while (at > 0 && root_->children()[at - 1]->isSystemLayer) {
            --at;
        }
        root_->insertAt(at, layer);
    }

private:
    ContentArea area_;
    GroupPtr root_;
    GroupPtr nativeLayer_;
};

} // namespace olv
