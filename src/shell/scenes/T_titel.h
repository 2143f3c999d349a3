#pragma once

#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/scenes/scene.h"
#include "shell/navigation/scene_options.h"
#include "shell/scenes/title_layout.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace olv {

class App;

// The first scene of every run: on white and without the navigation bar, the
// ministry's logo, the claim, the campaign logo, two label boxes with the number of
// recipes and a slideshow of four photographs; 7,500 ms after it has entered it
// hands over to the search scene. It is never put into the history and unloads
// itself once it has been left.
class T_titel final : public Scene {
public:
    static constexpr int64_t coverFadeDelayMs = 300;
    static constexpr int64_t coverFadeMs = 100;
    static constexpr int64_t slideStepMs = 1500; // the second, third and fourth photograph
    static constexpr int64_t crossFadeMs = 300;
    static constexpr int64_t handOverMs = 7500;
    static constexpr int64_t handOverFadeMs = 100;
    static constexpr std::array<std::string_view, 4> photographs{"startbild_apfel.jpg", "startbild_brot.jpg",
                                                                 "startbild_kaese.jpg", "startbild_kartoffel.jpg"};

    explicit T_titel(App& app);

    void onCreate() override;
    void onDidEnter() override;
    void onWillExit() override;
    void onDidExit() override;

private:
    void countRows();
    // Each returns the bottom edge (or for the label boxes the top edge) of what it laid out.
    float layOutMinistryLogo();
    float layOutClaim(float logoBottom);
    void layOutCampaignLogo();
    float layOutLabelBoxes();
    void layOutFirstPhotograph(float claimBottom, float labelTop);
    TextPtr labelText(const std::string& text);
    ImagePtr photograph(std::size_t index);
    void showNextPhotograph(std::size_t index);

    App& app_;
    SceneOptions options_;
    TitleLayout layout_;
    Point photographCentre_;
    ImagePtr shownPhotograph_;
    RectPtr cover_;
};

} // namespace olv
