#pragma once

#include "platform/display/group.h"
#include "platform/display/stage.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/owner.h"

namespace olv {

// The system's activity indicator: a small spinner in the middle of the screen,
// on top of the stage while it is on. Touches are ignored while it shows.
class ActivityIndicator {
public:
    ActivityIndicator(EventLoop& loop, Stage& stage);
    ~ActivityIndicator();
    ActivityIndicator(const ActivityIndicator&) = delete;
    ActivityIndicator& operator=(const ActivityIndicator&) = delete;

    void setOn(bool on);
    bool isOn() const { return view_->parent() != nullptr; }
    const GroupPtr& view() const { return view_; }

private:
    void build();
    void spin(double elapsedMs);

    Stage& stage_;
    GroupPtr view_;
    GroupPtr spokes_;
    double phaseMs_ = 0.0;
    Owner owner_; // last: dies first
};

} // namespace olv
