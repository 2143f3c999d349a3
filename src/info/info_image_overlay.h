#pragma once

#include "info/info_page.h"
#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/loop/owner.h"

#include <string>

namespace olv {

class App;

// The phone image layer of the campaign pages: one infographic in its sharp file
// with its caption over the whole screen, drawn turned by 90 degrees so that it reads
// upright on a phone held in landscape-right. One per App; at most one layer is
// there at a time. It lies above the navigation bar and the overlay menu (below the
// status-bar strip and alerts), outside any scene, so a scene change leaves it; it
// goes when its fade-out has ended.
class InfoImageOverlay {
public:
    enum class State { none, fadingIn, open, fadingOut };

    static constexpr double fadeInMs = 300.0;
    static constexpr double fadeOutMs = 200.0;
    static constexpr double iconFadeMs = 200.0;
    static constexpr float closeHandOverDistance = 10.0f;

    explicit InfoImageOverlay(App& app) : app_(app) {}
    ~InfoImageOverlay();
    InfoImageOverlay(const InfoImageOverlay&) = delete;
    InfoImageOverlay& operator=(const InfoImageOverlay&) = delete;

    // Opens the layer for a page image (openInfoImageOverlay); nothing while a layer is there.
    void open(const InfoImageRecord& record);
    // Fades the layer out and removes it (closeInfoImageOverlay); nothing without a
    // layer or while it fades out already.
    void close();

    State state() const { return state_; }
    // The file the layer shows; empty without a layer.
    const std::string& shownFile() const { return shownFile_; }
    const GroupPtr& layer() const { return layer_; }

private:
    // The sharp file for the screen, else its "@50" file, else the page's own image,
    // else the placeholder: the layer never shows an empty frame.
    ImagePtr loadImage(const InfoImageRecord& record, float width, float height);
    void wireClosingTap(const DisplayObjectPtr& background, const ImagePtr& closeIcon);
    void remove();

    App& app_;
    Owner owner_; // the layer's fades; they outlive the page that opened it
    State state_ = State::none;
    GroupPtr layer_;
    std::string shownFile_;
};

} // namespace olv
