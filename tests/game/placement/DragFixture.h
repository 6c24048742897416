// A play scene for drag tests: background 60 x 10 units, camera at the origin, dispatcher,
// camera panning, and an item mover with stops at x = -20 and x = 20 over the
// "InteractableObject" layer. Draggable objects are 1 x 1 unit sprites with a fitted box
// collider and an Interactable.
#pragma once

#include "GameFixture.h"
#include "engine/physics/BoxCollider.h"
#include "game/placement/Interactable.h"
#include "game/placement/ItemMover.h"

namespace gametest {

class DragFixture : public GameFixture {
  protected:
    eng::GameObject& bg = background(60, 10);
    game::MainScript& script = dispatcher(bg);
    eng::Camera& cam = camera();
    game::ItemMover& mover = makeMover();

    game::ItemMover& makeMover() {
        engine.beginBatch();
        cam.gameObject().addComponent<game::CameraController>();
        eng::GameObject& o = engine.createObject("ItemMover");
        auto& m = o.addComponent<game::ItemMover>();
        m.leftStop = engine.createObject("LeftStop").transform();
        m.leftStop->setPosition({-20, 0, 0});
        m.rightStop = engine.createObject("RightStop").transform();
        m.rightStop->setPosition({20, 0, 0});
        m.interactableLayer.layers = {"InteractableObject"};
        engine.endBatch();
        frame();  // first active
        return m;
    }

    // A draggable 1 x 1 object at `at` drawn at `order`, optionally under `parent`.
    game::Interactable& item(const char* name, eng::Vec3 at, int order,
                             eng::Transform* parent = nullptr) {
        engine.beginBatch();
        eng::GameObject& o = engine.createObject(name, parent);
        o.transform().setPosition(at);
        auto& r = o.addComponent<eng::SpriteRenderer>();
        r.sprite = &sprite("unit", 1, 1);
        r.sortingOrder = order;
        o.addComponent<eng::BoxCollider>();
        auto& i = o.addComponent<game::Interactable>();
        engine.endBatch();
        return i;
    }

    // A plain object at `at` with a 1 x 1 sprite drawn at `order` and a fitted box collider.
    eng::GameObject& solid(const char* name, eng::Vec3 at, int order = 0,
                           eng::Transform* parent = nullptr) {
        engine.beginBatch();
        eng::GameObject& o = engine.createObject(name, parent);
        o.transform().setPosition(at);
        auto& r = o.addComponent<eng::SpriteRenderer>();
        r.sprite = &sprite("unit", 1, 1);
        r.sortingOrder = order;
        o.addComponent<eng::BoxCollider>();
        engine.endBatch();
        return o;
    }
    // An empty object at the world position `at`, optionally under `parent`.
    eng::GameObject& point(const char* name, eng::Vec3 at, eng::Transform* parent = nullptr) {
        eng::GameObject& o = engine.createObject(name, parent);
        o.transform().setPosition(at);
        return o;
    }

    eng::Vec2 screenOf(eng::Vec3 world) {
        eng::Vec3 s = cam.worldToScreenPoint(world);
        return {s.x, s.y};
    }
    void downAt(eng::Vec3 world) { down(screenOf(world)); }
    void moveTo(eng::Vec3 world) { move(screenOf(world)); }
};

}  // namespace gametest
