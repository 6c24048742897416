// Small helpers the garden's tools share.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// How long a tool waits after its release before it looks where it was dropped: the drop
// places it meanwhile.
inline constexpr double kToolSettleTime = 0.5;

// The patch a tool placed on one sits in: its nearest ancestor tagged "MudArea"; else the top of
// its tree. (A patch loaded from a room's piece sits under the piece's root object.)
inline eng::GameObject& rootOf(eng::GameObject& o) {
    eng::Transform* t = &o.transform();
    while (t->parent()) {
        t = t->parent();
        if (t->gameObject().compareTag("MudArea")) return t->gameObject();
    }
    return t->gameObject();
}

// The picture of the object's first child, if any (the soil on the shovel's blade).
inline eng::SpriteRenderer* bladeOf(eng::GameObject& o) {
    if (o.transform().childCount() == 0) return nullptr;
    return o.transform().child(0)->gameObject().getComponent<eng::SpriteRenderer>();
}

}  // namespace game
