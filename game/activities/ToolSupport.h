// Small helpers the garden's tools share.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// How long a tool waits after its release before it looks where it was dropped: the drop
// places it meanwhile.
inline constexpr double kToolSettleTime = 0.5;

// The top of the object's tree (the patch, for a tool placed on one).
inline eng::GameObject& rootOf(eng::GameObject& o) {
    eng::Transform* t = &o.transform();
    while (t->parent()) t = t->parent();
    return t->gameObject();
}

// The picture of the object's first child, if any (the soil on the shovel's blade).
inline eng::SpriteRenderer* bladeOf(eng::GameObject& o) {
    if (o.transform().childCount() == 0) return nullptr;
    return o.transform().child(0)->gameObject().getComponent<eng::SpriteRenderer>();
}

}  // namespace game
