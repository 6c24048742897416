#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"

namespace eng {

std::vector<Canvas*> uiCanvasesBackToFront(Engine& engine) {
    std::vector<Canvas*> out;
    // Only the live canvases: a walk of every component ran on each frame the pointer was seen.
    for (ComponentId id : Canvas::liveInSceneOrder(engine))
        if (auto* c = dynamic_cast<Canvas*>(engine.component(id)); c && c->isActiveAndEnabled())
            out.push_back(c);
    // Stable: equal orders keep scene order, later in front.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

namespace {
void visitChildren(GameObject& parent, const UiSpace& space,
                   const std::function<void(GameObject&, const UiSpace&)>& fn) {
    const Transform& t = parent.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        Transform* c = t.child(i);
        if (!c) continue;
        GameObject& o = c->gameObject();
        if (!o.activeSelf() || o.isDestroying() || o.getComponent<Canvas>()) continue;
        const UiSpace childSpace = space.child(o.getComponent<UiRect>(), o.transform());
        fn(o, childSpace);
        visitChildren(o, childSpace, fn);
    }
}
}  // namespace

void visitUiTree(Canvas& canvas, const std::function<void(GameObject&, const UiSpace&)>& fn) {
    GameObject& root = canvas.gameObject();
    if (!root.activeInHierarchy() || root.isDestroying()) return;
    const UiSpace space = UiSpace::ofCanvas(canvas);
    fn(root, space);
    visitChildren(root, space, fn);
}

}  // namespace eng
