#include "engine/physics/Collider.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"

namespace eng {

void Collider::setOffset(Vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

bool Collider::takesPart() const {
    return isActiveAndEnabled() && gameObject().activeInHierarchy();
}

Bounds Collider::bounds() const {
    const Vec3 at = transform().position();
    if (!takesPart()) return {at, {}};
    Aabb box = worldShape().aabb();
    Vec3 lo{box.lo.x, box.lo.y, at.z}, hi{box.hi.x, box.hi.y, at.z};
    return Bounds::fromMinMax(lo, hi);
}

bool Collider::overlapPoint(Vec2 point) const {
    return takesPart() && worldShape().contains(point);
}

void Collider::declareFields(FieldVisitor& f) {
    f("isTrigger", isTrigger);
    f("offset", offset_);
}

void Collider::shapeChanged() {
    if (proxy_ >= 0) engine().physics().markDirty(*this);
}

void Collider::onCreate() {
    watchTransform();
}

void Collider::onEnable() {
    engine().physics().attach(*this);
}

void Collider::onDisable() {
    engine().physics().detach(*this);
}

void Collider::onTransformChanged() {
    // Only marks it: the broadphase re-reads moved colliders once, before the next query or
    // physics step, however often the transform is written in between.
    if (proxy_ >= 0) engine().physics().markDirty(*this);
}

}  // namespace eng
