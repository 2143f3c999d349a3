#pragma once

namespace olv {

enum class StatusBarMode { hidden, standard, translucent, dark };

// The system status bar: its mode and its height in content units (given by the
// device profile; the desktop window draws no status bar of its own).
class StatusBar {
public:
    explicit StatusBar(float height) : height_(height) {}

    void setMode(StatusBarMode mode) { mode_ = mode; }
    StatusBarMode mode() const { return mode_; }
    float height() const { return height_; }

private:
    float height_;
    StatusBarMode mode_ = StatusBarMode::standard;
};

} // namespace olv
