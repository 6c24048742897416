#include "engine/physics/BoxCollider.h"

#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

void BoxCollider::setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
}

void BoxCollider::fitToSprite() {
    const SpriteRenderer* r = gameObject().getComponent<SpriteRenderer>();
    if (r && r->sprite) {
        Bounds local = r->localBounds();
        size_ = {local.size().x, local.size().y};
        setOffset(local.center.xy());
    } else {
        size_ = {1, 1};
        shapeChanged();
    }
}

Shape2D BoxCollider::worldShape() const {
    const Mat4& m = transform().localToWorld();
    const Vec2 h{size_.x * 0.5f, size_.y * 0.5f}, o = offset();
    const Vec2 local[4] = {{o.x - h.x, o.y - h.y},
                           {o.x + h.x, o.y - h.y},
                           {o.x + h.x, o.y + h.y},
                           {o.x - h.x, o.y + h.y}};
    Vec2 world[4];
    for (int i = 0; i < 4; ++i) world[i] = m.transformPoint({local[i].x, local[i].y, 0}).xy();
    return Shape2D::box(world);
}

void BoxCollider::declareFields(FieldVisitor& f) {
    Collider::declareFields(f);
    f("size", size_);
}

void BoxCollider::onCreate() {
    if (size_.x == 0 && size_.y == 0) fitToSprite();
    Collider::onCreate();
}

}  // namespace eng
