// The frame: time scales and frame lengths that would hang or poison it, and the order in
// which something new meets its first frame.
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

namespace {

TEST(EngineFrame, AbsurdTimeScalesAndFrameLengthsRunABoundedFrame) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double scale, frame;
        double delta;  // the frame's scaled time
    } cases[] = {
        {"huge scale", 1e30, 1.0 / 60, 10},
        {"infinite scale", inf, 1.0 / 60, 10},
        {"infinite scale, empty frame", inf, 0, 0},
        {"NaN scale", nan, 1.0 / 60, 0},
        {"negative scale", -3, 1.0 / 60, 0},
        {"long frame", 1, 60, 10},
        {"NaN frame", 1, nan, 0},
        {"negative frame", 1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Engine e{eng::EngineConfig::quiet()};
        e.setTimeScale(c.scale);
        e.step(c.frame);  // returns at all: the fixed-step loop ran a bounded number of steps
        EXPECT_DOUBLE_EQ(e.time().deltaTime, c.delta);
        EXPECT_TRUE(std::isfinite(e.time().time));
        EXPECT_LE(e.physics().stepCount(), 17u) << "at most a third of a second of physics";
    }
}

// A prop that finds its parts when it starts, as the game's behaviours do: a press that reached
// it first would find nothing.
class StartsThenPressed : public eng::Behaviour {
  public:
    std::vector<std::string> log;

  protected:
    void onStart() override { log.push_back("first active"); }
    void onPointerDown() override { log.push_back("down"); }
};

TEST(EngineFrame, APressInTheFirstFrameOfSomethingNewReachesItAfterItsStart) {
    eng::Engine e{eng::EngineConfig::quiet()};
    eng::GameObject& cam = e.createObject("Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -10});
    auto& camera = cam.addComponent<eng::Camera>();
    e.step(1.0 / 60);

    // As a scene loaded at the end of a frame: it exists, and the next frame brings a press.
    eng::GameObject& lamp = e.createObject("Lamp");
    lamp.addComponent<eng::BoxCollider>();
    auto& prop = lamp.addComponent<StartsThenPressed>();
    e.input().touchDown(0, camera.worldToScreenPoint({0, 0, 0}).xy());
    e.step(1.0 / 60);
    EXPECT_EQ(prop.log, (std::vector<std::string>{"first active", "down"}));
}

}  // namespace
