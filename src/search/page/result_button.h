#pragma once

#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"

#include <functional>

namespace olv {

class App;
class Owner;

// The search scene's orange button with the number of matching recipes and the
// word "Rezept" or "Rezepte"; released, it shows the result.
class ResultButton {
public:
    static constexpr float restAlpha = 0.8f;

    ResultButton(App& app, const Owner& owner, std::function<void()> onTouchShowResultButton);

    const GroupPtr& group() const { return group_; }
    float height() const { return height_; }
    const Rect& face() const { return *face_; }

    // showResultCount: the number in decimal, the word 10 right of it.
    void showResultCount(int recipeAmount);

private:
    void wireTouch(std::function<void()> onRelease);
    void fadeTo(float faceAlpha, float iconAlpha, float pressedIconAlpha);

    App& app_;
    const Owner& owner_;
    float height_;
    GroupPtr group_;
    RectPtr face_;
    TextPtr number_;
    TextPtr word_;
    ImagePtr icon_;
    ImagePtr pressedIcon_;
};

} // namespace olv
