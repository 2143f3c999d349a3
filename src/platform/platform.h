#pragma once

#include "platform/device/content_area.h"
#include "platform/device/device_profile.h"
#include "platform/display/stage.h"
#include "platform/events/app_events.h"
#include "platform/events/orientation_source.h"
#include "platform/files/files.h"
#include "platform/images/image_store.h"
#include "platform/loop/clock.h"
#include "platform/loop/event_loop.h"
#include "platform/loop/local_date.h"
#include "platform/loop/owner.h"
#include "platform/native/activity_indicator.h"
#include "platform/native/alerts.h"
#include "platform/native/recording_url_opener.h"
#include "platform/native/status_bar.h"
#include "platform/native/text_input.h"
#include "platform/native/url_opener.h"
#include "platform/net/http_client.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/renderer.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/sdl/window_target.h"
#include "platform/text/sdl_text_engine.h"
#include "platform/touch/touch_dispatcher.h"
#include "platform/video/fake_video_player.h"
#include "platform/video/video_player.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>

namespace olv {

struct PlatformConfig {
    DeviceProfile profile;
    float outputScale = 2.0f; // output pixels per content unit: the window's size, the offscreen surface's
    std::filesystem::path resourceDir;
    std::filesystem::path documentsDir;
    bool headless = false;             // virtual clock and offscreen surface instead of real time and a window
    std::optional<LocalDate> date;     // the local date; today when not given
    std::optional<uint64_t> seed;      // the random source's seed; a random one when not given
    // Lets tests put a wrapper (such as one that fails chosen calls) around the disk files.
    std::function<std::unique_ptr<Files>(std::unique_ptr<Files> disk)> wrapFiles;
};

// The platform could not start (no display for a window).
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One running platform: everything the app takes from below, owned in one place.
// Nothing of it is global, so several platforms can live in one process. Display
// objects made with its text engine must not outlive it.
class Platform {
public:
    explicit Platform(PlatformConfig config); // throws PlatformError
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    ~Platform();

    const PlatformConfig& config() const { return config_; }
    const DeviceProfile& device() const { return config_.profile; }
    const ContentArea& contentArea() const { return contentArea_; }
    bool isHeadless() const { return config_.headless; }

    Clock& clock() { return clock_; }
    VirtualClock* virtualClock() { return config_.headless ? &virtualClock_ : nullptr; }
    EventLoop& loop() { return loop_; }
    Files& files() { return *files_; }
    AppEvents& events() { return events_; }
    const AppEvents& events() const { return events_; }
    const std::shared_ptr<const TextEngine>& textEngine() const { return textEngineInterface_; }
    ImageStore& images() { return images_; }
    Stage& stage() { return stage_; }
    const Stage& stage() const { return stage_; }
    TouchDispatcher& touches() { return touches_; }
    RenderTarget& target() { return *target_; }
    OffscreenTarget* offscreen() { return offscreen_; } // null with a window
    WindowTarget* window() { return window_; }          // null when headless
    Renderer& renderer() { return renderer_; }

    // The native alerts: drawn by the platform itself (an AlertPanel) unless replaced;
    // null means no alert can be open.
    Alerts* alerts() { return alerts_.get(); }
    void setAlerts(std::unique_ptr<Alerts> alerts) { alerts_ = std::move(alerts); }
    ActivityIndicator& activityIndicator() { return *activityIndicator_; }
    StatusBar& statusBar() { return statusBar_; }
    // The native text fields and the keyboard.
    TextInput& textInput() { return textInput_; }
    const TextInput& textInput() const { return textInput_; }
    // Opens addresses in the system; headless, it only records them (recordedUrls).
    UrlOpener& urlOpener() { return *urlOpener_; }
    RecordingUrlOpener* recordedUrls() { return recordedUrls_; }
    HttpClient& http() { return http_; }
    // How the device is held; the window and the scripts turn it.
    OrientationSource& orientation() { return orientation_; }
    // Full-screen video playback; headless, a fake that scripts end (fakeVideo).
    VideoPlayer& video() { return *video_; }
    FakeVideoPlayer* fakeVideo() { return fakeVideo_; }
    void setVideoPlayer(std::unique_ptr<VideoPlayer> player)
    {
        video_ = std::move(player);
        fakeVideo_ = dynamic_cast<FakeVideoPlayer*>(video_.get());
    }

    // The local date, read on each call: the configured one when given, else today.
    LocalDate localDate() const { return config_.date ? *config_.date : todayLocal(); }
    // Fixes the local date from now on (tests); none returns to today.
    void setLocalDate(std::optional<LocalDate> date) { config_.date = date; }
    std::mt19937_64& random() { return random_; }
    // A uniform draw in [0, 1) from the random source: 53 random bits, never 1.
    double uniformRandom() { return static_cast<double>(random_() >> 11) * 0x1.0p-53; }

    // Draws the stage into the target.
    void render() { renderer_.draw(stage_); }

private:
    static std::unique_ptr<RenderTarget> makeTarget(const PlatformConfig& config, const ContentArea& area,
                                                    const SdlLibraries& libraries);

    PlatformConfig config_;
    SdlLibraries libraries_;
    ContentArea contentArea_;
    VirtualClock virtualClock_;
    SteadyClock steadyClock_;
    Clock& clock_;
    EventLoop loop_;
    std::unique_ptr<Files> files_;
    AppEvents events_;
    std::shared_ptr<const SdlTextEngine> textEngine_;
    std::shared_ptr<const TextEngine> textEngineInterface_;
    ImageStore images_;
    Stage stage_;
    TouchDispatcher touches_;
    std::unique_ptr<RenderTarget> target_;
    OffscreenTarget* offscreen_ = nullptr;
    WindowTarget* window_ = nullptr;
    Renderer renderer_;
    std::unique_ptr<Alerts> alerts_;
    std::unique_ptr<ActivityIndicator> activityIndicator_;
    StatusBar statusBar_;
    TextInput textInput_;
    std::unique_ptr<UrlOpener> urlOpener_;
    RecordingUrlOpener* recordedUrls_ = nullptr;
    HttpClient http_;
    OrientationSource orientation_;
    std::unique_ptr<VideoPlayer> video_;
    FakeVideoPlayer* fakeVideo_ = nullptr;
    std::mt19937_64 random_;
    Owner owner_; // the platform's own frame work (sprites)
};

} // namespace olv
