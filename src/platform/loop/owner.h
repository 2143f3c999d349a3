#pragma once

#include <memory>

namespace olv {

// A lifetime token for timers and tweens. Whatever is scheduled under an Owner is
// skipped once the Owner is destroyed, so no callback reaches a dead object.
// A scene or the navigation chrome holds one as a member.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    std::weak_ptr<const int> token() const { return alive_; }

    // Forgets everything scheduled so far, as if the owner had died and been born again.
    void reset() { alive_ = std::make_shared<const int>(0); }

private:
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

using OwnerToken = std::weak_ptr<const int>;

} // namespace olv
