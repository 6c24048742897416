#include "game/core/TouchController.h"

#include "GameFixture.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/ActionHandler.h"

namespace {

class TouchControllerTest : public gametest::GameFixture {
  protected:
    eng::Camera& cam = camera();
    std::vector<std::string> calls;

    TouchControllerTest() { engine.createObject("Selector").addComponent<game::TouchController>(); }
    game::ActionHandler& prop(const char* name, eng::Vec3 at, int order, bool dragable) {
        eng::GameObject& o = engine.createObject(name);
        o.transform().setPosition(at);
        auto& r = o.addComponent<eng::SpriteRenderer>();
        r.sprite = &sprite("unit", 1, 1);
        r.sortingOrder = order;
        o.addComponent<eng::BoxCollider>();
        auto& h = o.addComponent<game::ActionHandler>();
        h.isDragable = dragable;
        std::string n = name;
        h.OnMouseDown = [this, n] { calls.push_back(n + " down"); };
        h.OnMouseDrag = [this, n] { calls.push_back(n + " drag"); };
        h.OnMouseUp = [this, n] { calls.push_back(n + " up"); };
        return h;
    }
    eng::Vec2 at(eng::Vec3 w) {
        eng::Vec3 s = cam.worldToScreenPoint(w);
        return {s.x, s.y};
    }
};

TEST_F(TouchControllerTest, HigherTopOrderWinsAndUndraggableGetsNoHold) {
    prop("Lamp", {0, 0, 0}, 2, false);
    prop("Clock", {0.3f, 0, 0}, 6, false);
    down(at({0.2f, 0, 0}));
    frame();
    up();
    EXPECT_EQ(calls, (std::vector<std::string>{"Clock down", "Clock up"}));
    EXPECT_TRUE(engine.log().contains("Object Selected Clock"));
}

TEST_F(TouchControllerTest, DraggableGetsHoldCallbacksWhileHeld) {
    prop("Kite", {0, 0, 0}, 1, true);
    down(at({0, 0, 0}));
    frame();
    frame();
    up();
    EXPECT_EQ(calls, (std::vector<std::string>{"Kite down", "Kite drag", "Kite drag", "Kite up"}));
}

TEST_F(TouchControllerTest, OrderZeroOrEmptySpaceSelectsNothing) {
    prop("Floor", {0, 0, 0}, 0, false);
    down(at({0, 0, 0}));
    up();
    down(at({4, 4, 0}));
    up();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(engine.log().count("Nothing Selected "), 2u);
}

}  // namespace
