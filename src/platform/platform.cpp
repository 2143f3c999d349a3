/*
 * Assembles a running platform and picks its headless or windowed parts: clock, render target,
 * address opener and video player. The constructor wires members that refer to one another, then
 * registers the frame listener that animates the stage's sprites. A target that cannot be made
 * ends construction with a PlatformError.
 */
#include "platform/platform.h"

#include "platform/display/sprite.h"
#include "platform/native/alert_panel.h"
#include "platform/native/system_url_opener.h"

namespace olv {

namespace {

std::unique_ptr<Files> makeFiles(const PlatformConfig& config)
{
    auto disk = std::make_unique<DiskFiles>(config.resourceDir, config.documentsDir);
    // wrapFiles takes over the disk files; its result must not be null, as the constructor
    // dereferences it.
    return config.wrapFiles ? config.wrapFiles(std::move(disk)) : std::move(disk);
}

uint64_t seedFor(const PlatformConfig& config)
{
    // random_device yields 32 bits a call, so two calls fill the 64. A configured seed of 0 counts
    // as given.
    return config.seed ? *config.seed : (static_cast<uint64_t>(std::random_device{}()) << 32 | std::random_device{}());
}

// Looks at the object alone; advanceSprites() carries the state of the groups above it down.
bool isShown(const DisplayObject& object)
{
    return object.isVisible && object.alpha > 0.0f;
}

// Sprites animate on every frame that runs, shown or not; true while a shown one plays,
// which keeps the frames coming and drawn. A hidden one changes nothing to be seen, so
// it lets an idle window sleep and moves on when frames run again.
bool advanceSprites(const Group& group, double elapsedMs, bool shown)
{
    bool playing = false;
    for (const DisplayObjectPtr& child : group.children()) {
        const bool childShown = shown && isShown(*child);
        if (auto* sprite = dynamic_cast<Sprite*>(child.get())) {
            // Asked before advancing, so the frame in which a sprite stops still counts as
            // playing.
            playing = (childShown && sprite->isPlaying()) || playing;
            sprite->advance(elapsedMs);
        } else if (const auto* sub = dynamic_cast<const Group*>(child.get())) {
            // The call must stand left of ||: the other way round, one playing sprite would keep
            // later groups from advancing.
            playing = advanceSprites(*sub, elapsedMs, childShown) || playing;
        }
    }
    return playing;
}

} // namespace

std::unique_ptr<RenderTarget> Platform::makeTarget(const PlatformConfig& config, const ContentArea& area,
                                                   const SdlLibraries& libraries)
{
    if (config.headless) {
        auto target = std::make_unique<OffscreenTarget>(area, config.outputScale);
        if (!target->isReady()) {
            throw PlatformError(std::string("cannot create the offscreen surface: ") + SDL_GetError());
        }
        return target;
    }
    if (!libraries.videoReady()) {
        throw PlatformError("no display for a window (" + libraries.error() + ")");
    }
    auto target = std::make_unique<WindowTarget>(area, config.outputScale, "olvapp");
    if (!target->isReady()) {
        throw PlatformError("cannot open a window (" + target->error() + ")");
    }
    return target;
}

// Members are initialised in the header's order, not this list's, and many take references to
// earlier ones, so moving a declaration can break this. The initialisers read config_ because
// config has been moved from. Of offscreen_ and window_, the cast that does not match target_
// gives null.
Platform::Platform(PlatformConfig config)
    : config_(std::move(config)), libraries_(!config_.headless), contentArea_(contentAreaFor(config_.profile)),
      clock_(config_.headless ? static_cast<Clock&>(virtualClock_) : static_cast<Clock&>(steadyClock_)),
      loop_(clock_), files_(makeFiles(config_)),
      textEngine_(std::make_shared<const SdlTextEngine>(*files_, contentArea_.scale)), textEngineInterface_(textEngine_),
      images_(*files_, config_.outputScale), stage_(contentArea_), touches_(stage_),
      target_(makeTarget(config_, contentArea_, libraries_)),
      offscreen_(dynamic_cast<OffscreenTarget*>(target_.get())), window_(dynamic_cast<WindowTarget*>(target_.get())),
      renderer_(*target_, *textEngine_, images_), alerts_(std::make_unique<AlertPanel>(stage_, textEngineInterface_)),
      activityIndicator_(std::make_unique<ActivityIndicator>(loop_, stage_)),
      statusBar_(config_.profile.statusBarHeight), textInput_(stage_, loop_, clock_, textEngineInterface_), http_(loop_),
      random_(seedFor(config_))
{
    if (config_.headless) {
        auto recorder = std::make_unique<RecordingUrlOpener>();
        // Taken before the move; urlOpener_ owns the recorder and is not replaced later, so the
        // pointer stays valid.
        recordedUrls_ = recorder.get();
        urlOpener_ = std::move(recorder);
        // Goes through the setter so that fakeVideo_ follows video_.
        setVideoPlayer(std::make_unique<FakeVideoPlayer>(*files_, loop_));
    } else {
        urlOpener_ = std::make_unique<SystemUrlOpener>();
        setVideoPlayer(std::make_unique<NoVideoPlayer>());
    }
    loop_.addFrameListener(
        [this](double elapsedMs) { return advanceSprites(stage_.root(), elapsedMs, isShown(stage_.root())); }, owner_);
}

// Members die in reverse order, so owner_, which the sprite listener is tied to, goes before the
// stage_ that listener reads.
Platform::~Platform() = default;

} // namespace olv
