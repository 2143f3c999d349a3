/*
 * Shows alerts one at a time, each in a view built afresh from its request. show() puts the
 * request in waiting_; openNext() moves the front one into open_, builds its view and lays it on
 * the stage; press() takes it down, runs its callback and opens the next. open_ and view_ are
 * filled and emptied together. pressing_ ties a touch to the button it began on, and answering_
 * holds the queue back while a callback runs.
 */
#include "platform/native/alert_panel.h"

#include "platform/display/shapes.h"
#include "platform/display/text.h"

#include <algorithm>
#include <utility>

namespace olv {

namespace {

constexpr float padding = 16.0f;
constexpr float gap = 6.0f;
constexpr float buttonHeight = 44.0f;
constexpr Color dimColor{0.0f, 0.0f, 0.0f, 0.4f};
constexpr Color panelColor{0.97f, 0.97f, 0.97f, 1.0f};
constexpr Color lineColor{0.8f, 0.8f, 0.8f, 1.0f};
constexpr Color buttonTextColor = rgb255(0, 122, 255);

} // namespace

AlertPanel::AlertPanel(Stage& stage, std::shared_ptr<const TextEngine> engine, AlertLook look)
    : stage_(stage), engine_(std::move(engine)), look_(std::move(look))
{
}

AlertPanel::~AlertPanel()
{
    // There is a view only while an alert is open. Requests still waiting are dropped without a
    // call to their callbacks.
    if (view_) {
        view_->removeSelf();
    }
}

void AlertPanel::show(AlertRequest request)
{
    if (request.buttons.empty()) {
        request.buttons.emplace_back("OK"); // an alert must be closable
    }
    waiting_.push_back(std::move(request));
    // An alert shown from inside a callback only joins the queue; press() opens it once the
    // callback has returned.
    if (!answering_) {
        openNext();
    }
}

bool AlertPanel::press(int button)
{
    // Buttons count from 1, so 0 is refused as well as anything past the last one.
    if (!open_ || button < 1 || button > static_cast<int>(open_->buttons.size())) {
        return false;
    }
    // The request is moved out and the panel emptied before the callback runs, so inside it
    // isOpen() is false and a nested press() returns false.
    AlertRequest answered = std::move(*open_);
    open_.reset();
    // Holds the old view until this function returns, since the call may come from the touch
    // listener of a sensor inside it.
    const GroupPtr closing = std::exchange(view_, nullptr);
    closing->removeSelf();
    if (answered.onComplete) {
        answering_ = true;
        answered.onComplete(button);
        answering_ = false;
    }
    openNext();
    return true;
}

void AlertPanel::openNext()
{
    // show() calls this also while an alert is open; the new request then stays in the queue.
    if (open_ || waiting_.empty()) {
        return;
    }
    // A touch that began on the previous alert must not press a button of this one.
    pressing_.reset();
    open_ = std::move(waiting_.front());
    waiting_.pop_front();
    view_ = build(*open_);
    view_->isSystemLayer = true;
    stage_.root().insert(view_);
}

GroupPtr AlertPanel::build(const AlertRequest& request)
{
    const ContentArea& area = stage_.area();
    auto view = std::make_shared<Group>();
    auto dim = std::make_shared<Rect>(area.width, area.height);
    dim->fill = dimColor;
    dim->touchListener = [this](const TouchEvent& e) { return onOtherTouch(e); };
    view->insert(dim);

    // Narrow screens shrink the panel: an area 280 wide leaves 280 - 32 = 248 instead of 270, and
    // 216 for the texts.
    const float width = std::min(look_.panelWidth, area.width - 2.0f * padding);
    const float textWidth = width - 2.0f * padding;
    auto panel = std::make_shared<Group>();
    // The height is known only after the texts and buttons are placed, so it starts at 0 and is
    // set below. This must stay the panel's first child: addButtons() reads the panel width from
    // it, and the rest is drawn over it.
    auto background = std::make_shared<Rect>(width, 0.0f);
    background->fill = panelColor;
    background->cornerRadius = 12.0f;
    background->touchListener = [this](const TouchEvent& e) { return onOtherTouch(e); };
    panel->insert(background);

    float y = padding;
    for (const auto& [text, style] : {std::pair{&request.title, &look_.title}, {&request.message, &look_.message}}) {
        // A missing title or message takes up neither a line nor a gap.
        if (text->empty()) {
            continue;
        }
        auto label = std::make_shared<Text>(engine_, *text, *style, textWidth, TextAlign::center);
        label->x = padding;
        label->y = y;
        panel->insert(label);
        y += label->height() + gap;
    }
    // Trades the gap after the last text for full padding: a single label 20 high leaves y at 16 +
    // 20 + 6 = 42, and this makes it 52, which is 16 below the label.
    y += padding - gap;
    addButtons(*panel, request, y);
    const bool sideBySide = request.buttons.size() == 2;
    // Two buttons share one row of 44; three would stack to 132.
    const float height = y + buttonHeight * static_cast<float>(sideBySide ? 1 : request.buttons.size());
    background->setSize(width, height);
    panel->x = (area.width - width) / 2.0f;
    // A panel taller than the area starts at its top edge, not above it.
    panel->y = std::max(0.0f, (area.height - height) / 2.0f);
    view->insert(panel);
    return view;
}

// Two buttons stand side by side, 135 wide each on a panel of 270; any other number is stacked in
// full-width rows. Each button is a line along its top edge, an invisible sensor that takes the
// touches, and a label. The row choice here must match the height worked out in build().
void AlertPanel::addButtons(Group& panel, const AlertRequest& request, float top)
{
    const float width = panel.children().front()->width();
    const bool sideBySide = request.buttons.size() == 2;
    const float buttonWidth = sideBySide ? width / 2.0f : width;
    for (std::size_t i = 0; i < request.buttons.size(); ++i) {
        const float x = sideBySide ? buttonWidth * static_cast<float>(i) : 0.0f;
        const float y = top + (sideBySide ? 0.0f : buttonHeight * static_cast<float>(i));
        auto line = std::make_shared<Rect>(buttonWidth, 1.0f);
        line->fill = lineColor;
        line->x = x;
        line->y = y;
        panel.insert(line);
        if (sideBySide && i == 1) {
            auto divider = std::make_shared<Rect>(1.0f, buttonHeight);
            divider->fill = lineColor;
            divider->x = x;
            divider->y = y;
            panel.insert(divider);
        }
        auto sensor = std::make_shared<Rect>(buttonWidth, buttonHeight);
        sensor->fill = invisible;
        sensor->x = x;
        sensor->y = y;
        // Listeners and callbacks use numbers from 1, while the loop counts from 0.
        const int number = static_cast<int>(i) + 1;
        sensor->touchListener = [this, number](const TouchEvent& e) { return onButtonTouch(number, e); };
        panel.insert(sensor);
        auto label = std::make_shared<Text>(engine_, request.buttons[i], look_.button, buttonWidth, TextAlign::center);
        label->color = buttonTextColor;
        // The label lies over the sensor and has to let touches through to it.
        label->isHitTestable = false;
        label->x = x;
        label->y = y + (buttonHeight - label->height()) / 2.0f;
        panel.insert(label);
    }
}

// A button is pressed by a touch that begins and ends on it.
bool AlertPanel::onButtonTouch(int button, const TouchEvent& event)
{
    if (event.phase == TouchPhase::began) {
        // A later touch on a button replaces the earlier one, so only the newest can press.
        pressing_ = Pressing{button, event.id};
    } else if (event.phase == TouchPhase::ended && pressing_ && pressing_->button == button &&
               pressing_->touchId == event.id) {
        pressing_.reset();
        press(button);
    } else if (event.phase != TouchPhase::moved) {
        // An end on another button or by another finger drops the press; a move leaves it as it
        // is.
        pressing_.reset();
    }
    return true;
}

// Everything else under the alert is modal: the touch goes nowhere.
bool AlertPanel::onOtherTouch(const TouchEvent& event)
{
    if (event.phase != TouchPhase::moved) {
        // A touch that ends or begins off the buttons cancels a pending press.
        pressing_.reset();
    }
    return true;
}

} // namespace olv
