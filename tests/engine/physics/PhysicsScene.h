// Tiny scenes for the collider, contact and pointer tests.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"

namespace eng::test {

// Builds objects with one box or circle collider each for the tests, and turns query results into
// comparable lists. Positions are local, so a box given a parent lands relative to it.
inline GameObject& boxAt(Engine& e, std::string name, Vec3 pos, Vec2 size = {1, 1},
                         Transform* parent = nullptr) {
    GameObject& o = e.createObject(std::move(name), parent);
    o.transform().setLocalPosition(pos);
    o.addComponent<BoxCollider>().setSize(size);
    return o;
}

inline GameObject& circleAt(Engine& e, std::string name, Vec3 pos, float radius = 0.5f) {
    GameObject& o = e.createObject(std::move(name));
    o.transform().setLocalPosition(pos);
    o.addComponent<CircleCollider>().setRadius(radius);
    return o;
}

// Gives one name per collider, so an object with two colliders is listed twice.
inline std::vector<std::string> names(const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->gameObject().name());
    return out;
}

}  // namespace eng::test
