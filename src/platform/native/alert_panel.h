#pragma once

#include "platform/display/group.h"
#include "platform/display/stage.h"
#include "platform/display/text_engine.h"
#include "platform/native/alerts.h"

#include <deque>
#include <memory>
#include <optional>

namespace olv {

struct AlertLook {
    TextStyle title{"KelvoSansOffice-Bold", 17.0f};
    TextStyle message{"KelvoSansOffice", 14.0f};
    TextStyle button{"KelvoSansOffice-Bold", 17.0f};
    float panelWidth = 270.0f;
};

// Alerts drawn by the app itself, alike in the window and on the headless host: a
// modal panel with the title, the message and the buttons as texts, over a dimming
// pane that swallows every touch. The panel lies on top of the stage while it is
// open. A button is pressed by a touch that begins and ends on it, or by press(n);
// either closes the alert and then calls its callback with the button's number.
// An alert shown while another is open waits until the ones before it are closed.
class AlertPanel final : public Alerts {
public:
    AlertPanel(Stage& stage, std::shared_ptr<const TextEngine> engine, AlertLook look = {});
    ~AlertPanel() override;
    AlertPanel(const AlertPanel&) = delete;
    AlertPanel& operator=(const AlertPanel&) = delete;

    void show(AlertRequest request) override;
    bool isOpen() const override { return open_.has_value(); }
    const AlertRequest* current() const override { return open_ ? &*open_ : nullptr; }
    bool press(int button) override;

    std::size_t waitingCount() const { return waiting_.size(); }

private:
    void openNext();
    GroupPtr build(const AlertRequest& request);
    void addButtons(Group& panel, const AlertRequest& request, float top);
    bool onButtonTouch(int button, const TouchEvent& event);
    bool onOtherTouch(const TouchEvent& event);

    Stage& stage_;
    std::shared_ptr<const TextEngine> engine_;
    AlertLook look_;
    std::deque<AlertRequest> waiting_;
    std::optional<AlertRequest> open_;
    GroupPtr view_;
    bool answering_ = false; // inside a callback
    struct Pressing {
        int button;
        int64_t touchId;
    };
    std::optional<Pressing> pressing_; // a touch that began on a button
};

} // namespace olv
