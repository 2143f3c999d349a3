#pragma once

#include "info/info_image_overlay.h"
#include "info/info_orientation_watch.h"
#include "info/info_page.h"

#include <memory>
#include <optional>

namespace olv {

class App;

// What the campaign pages share for their phone image layer, one per App: the layer
// and the orientation watch.
struct InfoImageLayer {
    explicit InfoImageLayer(App& app);

    InfoImageOverlay overlay;
    InfoOrientationWatch watch;
};

// The sensor icons: every image of the page at least imageMinRatio wide gets its
// item, hasScreenOverlay and the subTitle of its caption, a plus icon straddling its
// top edge at the right, and opens the layer on a tap. The fades belong to `owner`.
void addSensorIcons(App& app, InfoPage& page, const Owner& owner, const std::shared_ptr<InfoImageLayer>& layer);

// The first image of the page with the layer whose top edge lies on screen strictly
// inside (windowTop, windowBottom).
std::optional<std::size_t> firstLayerImageInView(const InfoPage& page, float windowTop, float windowBottom);

// The usual in-view window of the watch: below the navigation bar, 20 above the bottom.
struct InViewWindow {
    float top = 0.0f;
    float bottom = 0.0f;
};
InViewWindow infoInViewWindow(App& app, float widenedBy = 0.0f);

// Arms the watch for a builder page: landscape-right opens the first wide image in
// view, portrait closes the layer, the other turns are ignored.
void armInfoOrientationWatch(App& app, InfoPage& page, const Owner& owner,
                             const std::shared_ptr<InfoImageLayer>& layer);

} // namespace olv
