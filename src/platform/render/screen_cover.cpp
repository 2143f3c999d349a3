#include "platform/render/screen_cover.h"

#include "platform/display/shapes.h"
#include "platform/render/draw_primitives.h"

namespace olv {
namespace {

bool hidesScreen(const Rect& rect, const Affine& m, const SDL_Rect& screen)
{
    if (rect.gradient || rect.cornerRadius > 0.0f || rect.fill.a < 1.0f || !m.isUprightBox()) {
        return false;
    }
    const SDL_Rect box = pixelBox(m, rect.width(), rect.height());
    return box.x <= screen.x && box.y <= screen.y && box.x + box.w >= screen.x + screen.w &&
           box.y + box.h >= screen.y + screen.h;
}

// Walks the children of `group` (seen at full opacity, unclipped) in drawing order;
// `path` holds the way down to `group`, `found` the path to the last cover so far.
void findCover(const Group& group, const Affine& m, std::vector<const DisplayObject*>& path,
               std::vector<const DisplayObject*>& found, const SDL_Rect& screen)
{
    for (const DisplayObjectPtr& child : group.children()) {
        if (!child->isVisible || child->alpha < 1.0f) {
            continue; // hidden, or seen through
        }
        const Affine cm = m.then(localTransform(*child));
        if (const auto* sub = dynamic_cast<const Group*>(child.get())) {
            if (!sub->clip) {
                path.push_back(sub);
                findCover(*sub, cm, path, found, screen);
                path.pop_back();
            }
        } else if (const auto* rect = dynamic_cast<const Rect*>(child.get()); rect && hidesScreen(*rect, cm, screen)) {
            found = path;
            found.push_back(rect);
        }
    }
}

} // namespace

std::vector<const DisplayObject*> screenCoverPath(const Group& root, const Affine& m, const SDL_Rect& screen)
{
    std::vector<const DisplayObject*> found;
    if (!root.isVisible || root.alpha < 1.0f) {
        return found;
    }
    std::vector<const DisplayObject*> path{&root};
    findCover(root, m.then(localTransform(root)), path, found, screen);
    return found;
}

} // namespace olv
