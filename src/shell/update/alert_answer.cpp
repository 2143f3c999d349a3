#include "shell/update/alert_answer.h"

#include <memory>

namespace olv {

namespace {

// Shared by every copy of one callback; when the last copy goes without a call,
// the first button's action is posted on the loop.
class Answer {
public:
    Answer(int buttonCount, std::function<void(int)> onButton, EventLoop& loop, const Owner& owner)
        : buttonCount_(buttonCount), onButton_(std::move(onButton)), loop_(loop), owner_(owner),
          token_(owner.token())
    {
    }
    Answer(const Answer&) = delete;
    Answer& operator=(const Answer&) = delete;

    ~Answer()
    {
        if (!answered_ && !token_.expired()) {
            loop_.post([onButton = std::move(onButton_)] { onButton(1); }, owner_);
        }
    }

    void give(int button)
    {
        if (answered_ || token_.expired()) {
            return;
        }
        answered_ = true;
        onButton_(button >= 1 && button <= buttonCount_ ? button : 1);
    }

private:
    int buttonCount_;
    std::function<void(int)> onButton_;
    EventLoop& loop_;
    const Owner& owner_; // alive while token_ is
    OwnerToken token_;
    bool answered_ = false;
};

} // namespace

std::function<void(int button)> alertAnswer(int buttonCount, std::function<void(int button)> onButton,
                                            EventLoop& loop, const Owner& owner)
{
    auto answer = std::make_shared<Answer>(buttonCount, std::move(onButton), loop, owner);
    return [answer](int button) { answer->give(button); };
}

} // namespace olv
