// Clips and controllers from asset catalogs, with events calling operations by name.
#include "engine/anim/AnimationCatalog.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/data/AssetCatalog.h"
#include "engine/data/SceneError.h"
#include "engine/scene/SceneLoader.h"
#include "tests/engine/scene/SceneTestTypes.h"

using namespace eng;
using namespace scenetest;

namespace {

constexpr double kDt = 0.125;

struct AnimationCatalogTest : ::testing::Test {
    Engine engine{eng::EngineConfig::quiet()};
    Animator* animator = nullptr;
    Lamp* lamp = nullptr;
    GameObject* left = nullptr;

    AnimationCatalogTest() {
        registerSceneTestTypes();
        AssetCatalog::load(engine.assets(), fixture("anim_catalog.json"));
        loadSceneFile(engine, fixture("anim_curtain.json"));
        animator = engine.find("Curtain")->getComponent<Animator>();
        lamp = engine.find("Curtain")->getComponent<Lamp>();
        left = engine.find("Curtain/Left");
        engine.step(kDt);
    }
    void steps(int n, double dt = kDt) {
        for (int i = 0; i < n; ++i) engine.step(dt);
    }
    float x() const { return left->transform().localPosition().x; }
};

TEST_F(AnimationCatalogTest, StatesPlayByNameAndGoOnToTheirNext) {
    ASSERT_TRUE(animator->controller);
    EXPECT_EQ(animator->currentStateName(), "Closed");
    animator->play("Opening");
    steps(4);
    EXPECT_FLOAT_EQ(x(), -2);
    steps(4);
    EXPECT_EQ(animator->currentStateName(), "Open") << "the clip ended and went on";
    EXPECT_FLOAT_EQ(x(), -4);
}

TEST_F(AnimationCatalogTest, EventsFireOncePerPassIncludingJumpsAndLoops) {
    animator->play("Opening");
    steps(1);
    EXPECT_EQ(lamp->switched, 1) << "the event at the start fires on the first frame";
    steps(6);
    EXPECT_EQ(lamp->switched, 1);
    steps(1);
    EXPECT_EQ(lamp->switched, 2) << "the event at the end";
    ASSERT_EQ(animator->currentStateName(), "Open");
    steps(4);
    EXPECT_EQ(lamp->switched, 3) << "half way through the first loop";
    steps(8);
    EXPECT_EQ(lamp->switched, 4) << "once a loop";
    steps(1, 2.0);
    EXPECT_EQ(lamp->switched, 6) << "a frame spanning two loops passes the event twice";

    animator->play("Opening");
    steps(1, 3.0);
    EXPECT_EQ(lamp->switched, 8) << "a frame jumping over both events fires both";
    EXPECT_EQ(animator->currentStateName(), "Open");
}

TEST_F(AnimationCatalogTest, EventWithoutItsComponentLogsAndDisabledIsSkipped) {
    lamp->setEnabled(false);
    animator->play("Opening");
    steps(1);
    EXPECT_EQ(lamp->switched, 0);
    engine.destroy(*lamp);
    animator->play("Opening");
    steps(1);
    EXPECT_EQ(engine.log().lines().back(),
              "Animator: clip \"curtain/opening\" event Lamp.Switch at 0 s: Curtain has no Lamp");
}

TEST(AnimationCatalog, MistakesNameTheFileTheEntryAndTheField) {
    registerSceneTestTypes();
    const char* clip = R"({"name": "c", "length": 1})";
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {R"({"animationClips": [{"name": "c", "length": 1, "events": [{"time": 0.5, "call": "Lamb.Switch"}]}]})",
         "cat.json: animationClips[0] \"c\": events[0].call: unknown component type \"Lamb\""},
        {R"({"animationClips": [{"name": "c", "length": 1, "events": [{"time": 0.5, "call": "Lamp.Dim"}]}]})",
         "cat.json: animationClips[0] \"c\": events[0].call: Lamp has no operation \"Dim\" (it "
         "has Break, Switch)"},
        {R"({"animationClips": [{"name": "c", "length": 1, "events": [{"time": 2, "call": "Lamp.Switch"}]}]})",
         "cat.json: animationClips[0] \"c\": events[0].time: must be within the clip (0 to 1 s)"},
        {R"({"animationClips": [{"name": "c", "tracks": [{"keys": [{"time": 1}, {"time": 0.5}]}]}]})",
         "cat.json: animationClips[0] \"c\": tracks[0].keys[1].time: keys must be in time order"},
        {R"({"animationClips": [{"name": "c", "tracks": [{"property": "Size"}]}]})",
         "cat.json: animationClips[0] \"c\": tracks[0].property: unknown value \"Size\" (expected "
         "one of LocalPosition, LocalEulerAngles, LocalScale, Color, Sprite)"},
        {std::string(R"({"animationClips": [)") + clip +
             R"(], "animatorControllers": [{"name": "k", "states": [{"name": "A", "clip": "d"}]}]})",
         "cat.json: animatorControllers[0] \"k\": states[0].clip: unknown animation \"d\""},
        {std::string(R"({"animationClips": [)") + clip +
             R"(], "animatorControllers": [{"name": "k", "states": [{"name": "A", "clip": "c"},
                 {"name": "A", "clip": "c"}]}]})",
         "cat.json: animatorControllers[0] \"k\": states[1].name: duplicate state \"A\""},
        {std::string(R"({"animationClips": [)") + clip +
             R"(], "animatorControllers": [{"name": "k", "states": [{"name": "A", "clip": "c",
                 "next": "B"}]}]})",
         "cat.json: animatorControllers[0] \"k\": states[0].next: no state \"B\""},
        {std::string(R"({"animationClips": [)") + clip +
             R"(], "animatorControllers": [{"name": "k", "defaultState": "B",
                 "states": [{"name": "A", "clip": "c"}]}]})",
         "cat.json: animatorControllers[0] \"k\": defaultState: no state \"B\""},
        {R"({"animatorControllers": [{"name": "k", "states": [{"name": "A"}]}]})",
         "cat.json: animatorControllers[0] \"k\": states[0].clip: a state needs a clip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        AssetStore store;
        try {
            AssetCatalog::loadText(store, c.text, "cat.json");
            ADD_FAILURE() << "loaded";
        } catch (const SceneError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
