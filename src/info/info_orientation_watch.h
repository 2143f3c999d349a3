#pragma once

#include "platform/events/orientation_source.h"
#include "platform/loop/owner.h"

namespace olv {

// infoOrientationWatch: the orientation listener of the campaign page being shown.
// Arming replaces any earlier one, so at most one is armed in the app.
class InfoOrientationWatch {
public:
    explicit InfoOrientationWatch(OrientationSource& source) : source_(source) {}

    void arm(OrientationSource::Listener onTurn)
    {
        owner_.reset();
        source_.addListener(std::move(onTurn), owner_);
        armed_ = true;
    }
    void disarm()
    {
        owner_.reset();
        armed_ = false;
    }
    bool isArmed() const { return armed_; }

private:
    OrientationSource& source_;
    Owner owner_;
    bool armed_ = false;
};

} // namespace olv
