// Tweenable properties of the transform. Each is a declaration of get and set; components add
// their own next to themselves (sprite colour, image fill, sprite size).
#pragma once

#include "engine/core/GameObject.h"

namespace eng {

struct PositionProperty {
    using Target = GameObject;
    using Value = Vec3;
    Value get(GameObject& o) const { return o.transform().position(); }
    void set(GameObject& o, Value v) const { o.transform().setPosition(v); }
};

struct LocalPositionProperty {
    using Target = GameObject;
    using Value = Vec3;
    Value get(GameObject& o) const { return o.transform().localPosition(); }
    void set(GameObject& o, Value v) const { o.transform().setLocalPosition(v); }
};

// One axis of the local position; the other two stay free for others to change.
struct LocalAxisProperty {
    using Target = GameObject;
    using Value = float;
    int axis = 0;
    Value get(GameObject& o) const {
        Vec3 p = o.transform().localPosition();
        return (&p.x)[axis];
    }
    void set(GameObject& o, Value v) const {
        Vec3 p = o.transform().localPosition();
        (&p.x)[axis] = v;
        o.transform().setLocalPosition(p);
    }
};

struct RotationProperty {
    using Target = GameObject;
    using Value = Quat;
    Value get(GameObject& o) const { return o.transform().rotation(); }
    void set(GameObject& o, Value v) const { o.transform().setRotation(v); }
};

struct LocalRotationProperty {
    using Target = GameObject;
    using Value = Quat;
    Value get(GameObject& o) const { return o.transform().localRotation(); }
    void set(GameObject& o, Value v) const { o.transform().setLocalRotation(v); }
};

struct LocalScaleProperty {
    using Target = GameObject;
    using Value = Vec3;
    Value get(GameObject& o) const { return o.transform().localScale(); }
    void set(GameObject& o, Value v) const { o.transform().setLocalScale(v); }
};

}  // namespace eng
