/*
 * Drives a platform without a window: injected touches, keys and alert answers go to the
 * platform's own parts, and a step of virtual time follows so that work they make due can run
 * before the call returns. Time moves on through advance(), which also waits for downloads. Texts
 * and fields are looked up as they stand, so a tap aims at what shows at that moment.
 */
#include "platform/testing/headless_host.h"

#include <cmath>

namespace olv {

// Called while platform_ is being built, so documents_ and files_ must be declared before it: they
// are then already initialised, and are destroyed after it.
PlatformConfig HeadlessHost::headlessConfig(PlatformConfig config, std::optional<TempDir>& documents,
                                            FailingFiles*& files)
{
    config.headless = true;
    if (config.documentsDir.empty()) {
        documents.emplace("olvapp-documents");
        config.documentsDir = documents->path();
    }
    config.wrapFiles = [&files, inner = std::move(config.wrapFiles)](std::unique_ptr<Files> disk) {
        // A wrapper from the caller goes inside, so a chosen failure strikes before that wrapper
        // is asked.
        auto failing = std::make_unique<FailingFiles>(inner ? inner(std::move(disk)) : std::move(disk));
        files = failing.get();
        return std::unique_ptr<Files>(std::move(failing));
    };
    return config;
}

HeadlessHost::HeadlessHost(PlatformConfig config)
    : platform_(headlessConfig(std::move(config), documents_, files_)), virtualClock_(platform_.virtualClock())
{
}

void HeadlessHost::advance(int64_t ms)
{
    // Downloads take no virtual time: one under way ends before time moves on, and
    // one started on the way ends by the end of this step.
    platform_.http().waitUntilIdle(downloadCapMs);
    platform_.loop().advance(*virtualClock_, ms);
    // The step of 0 gives the loop another turn after the downloads without moving time on.
    if (platform_.http().activeCount() > 0) {
        platform_.http().waitUntilIdle(downloadCapMs);
        platform_.loop().advance(*virtualClock_, 0);
    }
}

void HeadlessHost::touch(TouchPhase phase, Point p, Point start, int64_t id)
{
    platform_.touches().dispatch(TouchEvent{phase, p.x, p.y, start.x, start.y, id});
}

bool HeadlessHost::focusField()
{
    const TextFieldPtr field = shownField();
    if (!field) {
        return false;
    }
    const TextFieldSpec& box = field->spec();
    // A box at (20, 40), 200 wide and 30 high, is tapped at (219, 55).
    tapAt({box.x + box.width - 1.0f, box.y + box.height / 2.0f}); // after the text: the caret goes to its end
    return true;
}

void HeadlessHost::tapAt(Point p)
{
    const int64_t id = nextTouchId_++;
    touch(TouchPhase::began, p, p, id);
    advance(tapHoldMs);
    touch(TouchPhase::ended, p, p, id);
    advance(0);
}

bool HeadlessHost::tapText(std::string_view text)
{
    const std::optional<VisibleText> found = findText(text);
    if (!found) {
        return false;
    }
    const Bounds& b = found->visible; // a text half out of a scroll view is tapped where it shows
    tapAt({(b.xMin + b.xMax) / 2.0f, (b.yMin + b.yMax) / 2.0f});
    return true;
}

void HeadlessHost::drag(Point from, Point to, int64_t ms)
{
    const int64_t id = nextTouchId_++;
    touch(TouchPhase::began, from, from, id);
    // Rounded up, and at least one: at 60 frames per second 100 ms give 6 steps, ending at 16, 33,
    // 50, 66, 83 and 100.
    const int64_t steps = std::max<int64_t>(1, (ms * EventLoop::framesPerSecond + 999) / 1000);
    int64_t done = 0;
    for (int64_t i = 1; i <= steps; ++i) {
        // Taken from the whole time, not added up from rounded steps, so the waits sum to exactly
        // `ms`.
        const int64_t at = ms * i / steps;
        advance(at - done);
        done = at;
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        touch(TouchPhase::moved, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, from, id);
    }
    touch(TouchPhase::ended, to, from, id);
    advance(0);
}

void HeadlessHost::key(const std::string& name)
{
    // No virtual time passes between press and release.
    platform_.events().dispatchKey(KeyEvent{name, KeyPhase::down});
    platform_.events().dispatchKey(KeyEvent{name, KeyPhase::up});
    advance(0);
}

bool HeadlessHost::pressAlert(int button)
{
    Alerts* alerts = platform_.alerts();
    if (alerts == nullptr || !alerts->isOpen() || !alerts->press(button)) {
        return false;
    }
    advance(0);
    return true;
}

std::optional<VisibleText> HeadlessHost::findText(std::string_view text) const
{
    return topmostVisibleText(platform_.stage(), text);
}

std::string HeadlessHost::describeScreen() const
{
    return describeVisibleTexts(platform_.stage());
}

bool HeadlessHost::capture(const std::filesystem::path& imageFile)
{
    // Drawn first, so that the image shows the present state even if no frame has run since a
    // change.
    platform_.render();
    OffscreenTarget* target = platform_.offscreen();
    return target != nullptr && target->saveImage(imageFile);
}

bool HeadlessHost::quitRequested() const { return platform_.events().quitRequested(); }

void HeadlessHost::sendExit() { platform_.events().dispatchSystem(SystemEvent::applicationExit); }

} // namespace olv
