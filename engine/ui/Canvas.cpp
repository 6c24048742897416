#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/data/Fields.h"

namespace eng {

float Canvas::scaleFactor(const Screen& screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.width <= 0 ||
        screen.height <= 0)
        return 1;
    // Blending the logarithms keeps the scale halfway between on a screen twice as wide and
    // half as tall, where a plain average of the ratios would not.
    const float logW = std::log2(screen.width / referenceResolution.x);
    const float logH = std::log2(screen.height / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logW + (logH - logW) * match);
}

ComponentList& Canvas::live() {
    static ComponentList list;
    return list;
}

void Canvas::onEnable() {
    live().add(*this);
}

void Canvas::onDisable() {
    live().remove(*this);
}

const std::vector<ComponentId>& Canvas::liveInSceneOrder(Engine& engine) {
    return live().inSceneOrder(engine);
}

float Canvas::scaleFactor() const {
    return scaleFactor(engine().screen());
}

Vec2 Canvas::size() const {
    const Screen& s = engine().screen();
    const float k = scaleFactor(s);
    return {s.width / k, s.height / k};
}

void Canvas::declareFields(FieldVisitor& f) {
    f("referenceResolution", referenceResolution);
    f("matchWidthOrHeight", matchWidthOrHeight);
    f("sortingOrder", sortingOrder);
}

}  // namespace eng
