#include "engine/physics/CircleCollider.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/data/Fields.h"

namespace eng {

void CircleCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

Shape2D CircleCollider::worldShape() const {
    const Transform& t = transform();
    const Vec3 s = t.lossyScale();
    const Vec2 centre = t.transformPoint({offset().x, offset().y, 0}).xy();
    return Shape2D::circle(centre, radius_ * std::max(std::abs(s.x), std::abs(s.y)));
}

void CircleCollider::declareFields(FieldVisitor& f) {
    Collider::declareFields(f);
    f("radius", radius_);
}

}  // namespace eng
