#include "engine/ui/UiRect.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "engine/ui/Canvas.h"

namespace eng {

ScreenRect UiSpace::screenRect() const {
    const Vec2 a = toScreen(rectMin), b = toScreen(rectMax);
    // A negative scale mirrors the rectangle; the screen box is the same either way.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

UiSpace UiSpace::child(const UiRect* rect, const Transform& t) const {
    static const Vec2 kFillMin{0, 0}, kFillMax{1, 1}, kCentre{0.5f, 0.5f}, kNone{0, 0};
    const Vec2 aMin = rect ? rect->anchorMin : kFillMin;
    const Vec2 aMax = rect ? rect->anchorMax : kFillMax;
    const Vec2 pivot = rect ? rect->pivot : kCentre;
    const Vec2 anchored = rect ? rect->anchoredPosition : kNone;
    const Vec2 delta = rect ? rect->sizeDelta : kNone;

    const Vec2 parentSize = rectMax - rectMin;
    const Vec2 lo{rectMin.x + aMin.x * parentSize.x, rectMin.y + aMin.y * parentSize.y};
    const Vec2 hi{rectMin.x + aMax.x * parentSize.x, rectMin.y + aMax.y * parentSize.y};
    const Vec2 size = (hi - lo) + delta;
    const Vec3 offset = t.localPosition();
    const Vec2 at{lo.x + (hi.x - lo.x) * pivot.x + anchored.x + offset.x,
                  lo.y + (hi.y - lo.y) * pivot.y + anchored.y + offset.y};

    const Vec3 s = t.localScale();
    UiSpace out;
    out.origin = toScreen(at);
    out.scale = {scale.x * s.x, scale.y * s.y};
    out.rectMin = {-pivot.x * size.x, -pivot.y * size.y};
    out.rectMax = {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y};
    return out;
}

UiSpace UiSpace::ofCanvas(const Canvas& canvas) {
    const float k = canvas.scaleFactor();
    UiSpace out;
    out.scale = {k, k};
    out.rectMax = canvas.size();
    return out;
}

std::optional<UiSpace> UiSpace::of(const GameObject& object) {
    // Collect the chain up to the nearest canvas, then lay it out from the top down.
    std::vector<const GameObject*> chain;
    const Canvas* canvas = nullptr;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        if ((canvas = t->gameObject().getComponent<Canvas>())) break;
        chain.push_back(&t->gameObject());
    }
    if (!canvas) return std::nullopt;
    UiSpace space = ofCanvas(*canvas);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        space = space.child((*it)->getComponent<UiRect>(), (*it)->transform());
    return space;
}

ScreenRect UiRect::screenRect() const {
    auto space = UiSpace::of(gameObject());
    return space ? space->screenRect() : ScreenRect{};
}

void UiRect::declareFields(FieldVisitor& f) {
    f("anchorMin", anchorMin);
    f("anchorMax", anchorMax);
    f("pivot", pivot);
    f("anchoredPosition", anchoredPosition);
    f("sizeDelta", sizeDelta);
}

}  // namespace eng
