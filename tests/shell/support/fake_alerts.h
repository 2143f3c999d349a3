#pragma once

#include "platform/native/alerts.h"

#include <optional>

namespace olv::testing {

// Holds the alert that is open until a test presses one of its buttons.
class FakeAlerts final : public Alerts {
public:
    void show(AlertRequest request) override { open_ = std::move(request); }
    bool isOpen() const override { return open_.has_value(); }
    const AlertRequest* current() const override { return open_ ? &*open_ : nullptr; }
    bool press(int button) override
    {
        if (!open_ || button < 1 || button > static_cast<int>(open_->buttons.size())) {
            return false;
        }
        AlertRequest closed = std::move(*open_);
        open_.reset();
        if (closed.onComplete) {
            closed.onComplete(button);
        }
        return true;
    }

private:
    std::optional<AlertRequest> open_;
};

} // namespace olv::testing
