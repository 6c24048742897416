// A Button's onClick list in scene files: operations called by name on click.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/data/SceneError.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "tests/engine/scene/SceneTestTypes.h"

using namespace eng;
using namespace scenetest;

namespace {

struct ClickTargetsTest : ::testing::Test {
    Engine engine{eng::EngineConfig::quiet()};
    ClickTargetsTest() {
        registerSceneTestTypes();
        loadSceneFile(engine, fixture("click_targets.json"));
        engine.step(1.0 / 60);
    }
    Button& button() { return *engine.find("Canvas/Go")->getComponent<Button>(); }
    Lamp& lamp(size_t i) { return *engine.find("Lamp")->getComponents<Lamp>().at(i); }
    std::vector<std::string> calls() {
        std::vector<std::string> out;
        for (const std::string& l : engine.log().lines())
            if (l.starts_with("switched ") || l.find("bulb") != std::string::npos ||
                l.starts_with("Button "))
                out.push_back(l.starts_with("switched ") || l.starts_with("Button ") ? l : "bulb");
        return out;
    }
};

TEST_F(ClickTargetsTest, AClickCallsEachTargetInOrderAsItsOwnHandler) {
    ASSERT_TRUE(engine.eventSystem().click(button()));
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"switched red", "switched blue", "bulb", "switched red"}))
        << "the missing reference ends only its own call";
    EXPECT_EQ(lamp(0).switched, 2);
    EXPECT_EQ(lamp(1).switched, 1);
}

TEST_F(ClickTargetsTest, DisabledTargetsAreSkippedAndGoneOnesLogged) {
    lamp(1).setEnabled(false);
    engine.eventSystem().click(button());
    EXPECT_EQ(lamp(1).switched, 0) << "a disabled target does not act";
    EXPECT_EQ(lamp(0).switched, 2);

    engine.destroy(*engine.find("Lamp"));
    engine.step(1.0 / 60);
    const size_t before = engine.log().lines().size();
    engine.eventSystem().click(button());
    std::vector<std::string> after(engine.log().lines().begin() + before,
                                   engine.log().lines().end());
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after[0], "Button Canvas/Go: onClick[0].target is gone; Lamp.Switch skipped");
    EXPECT_EQ(after[2], "Button Canvas/Go: onClick[2].target is gone; Lamp.Break skipped");
}

TEST_F(ClickTargetsTest, UnknownTypeOperationOrTargetFailsTheLoad) {
    struct Case {
        const char* entry;
        const char* message;
    };
    const Case cases[] = {
        {R"({"target": "#lamp", "call": "Lamb.Switch"})",
         "Button.onClick[0].call: unknown component type \"Lamb\""},
        {R"({"target": "#lamp", "call": "Lamp.Swich"})",
         "Button.onClick[0].call: Lamp has no operation \"Swich\" (it has Break, Switch)"},
        {R"({"target": "#lamp", "call": "Switch"})",
         "Button.onClick[0].call: expected \"Type.Operation\", got \"Switch\""},
        {R"({"target": "#lamb", "call": "Lamp.Switch"})",
         "Button.onClick[0].target: no object or component with id \"lamb\""},
        {R"({"target": "#plain", "call": "Lamp.Switch"})",
         "Button.onClick[0].target: object \"plain\" has no Lamp"},
        {R"({"target": "#img", "call": "Lamp.Switch"})",
         "Button.onClick[0].target: id \"img\" names a Image, not a Lamp"},
        {R"({"call": "Lamp.Switch"})",
         "Button.onClick[0].target: expected the object or component to call Lamp.Switch on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const std::string text = std::string(R"({"objects": [
            {"name": "Go", "components": [{"type": "Button", "onClick": [)") +
                                 c.entry + R"(]}]},
            {"name": "L", "id": "lamp", "components": [{"type": "Lamp"}]},
            {"name": "P", "id": "plain", "components": [{"type": "Image", "id": "img"}]}]})";
        try {
            // One Engine at a time: the fixture's; a load that fails leaves its scene as it was.
            SceneLoader(engine, "").loadText(text, "bad.json");
            ADD_FAILURE() << "loaded";
        } catch (const SceneError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("bad.json: Go: ") + c.message);
        }
    }
}

TEST_F(ClickTargetsTest, OperationsAreCalledByNameOnAnObject) {
    GameObject& lampObject = *engine.find("Lamp");
    EXPECT_TRUE(callOperation(engine, lampObject, "Lamp.Switch"));
    EXPECT_EQ(lamp(0).switched, 1) << "the object's first Lamp";

    struct Case {
        const char* object;
        const char* call;
        const char* line;
    };
    const Case refused[] = {
        {"Lamp", "Lamp.Dim",
         "Operations: Lamp.Dim on Lamp: Lamp has no operation \"Dim\" (it "
         "has Break, Switch)"},
        {"Lamp", "Lantern.Switch",
         "Operations: Lantern.Switch on Lamp: unknown component type \"Lantern\""},
        {"Plain", "Lamp.Switch", "Operations: Lamp.Switch on Plain: the object has no Lamp"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.call);
        EXPECT_FALSE(callOperation(engine, *engine.find(c.object), c.call));
        EXPECT_EQ(engine.log().lines().back(), c.line);
    }
    lamp(0).setEnabled(false);
    EXPECT_FALSE(callOperation(engine, lampObject, "Lamp.Switch"));
    EXPECT_EQ(lamp(0).switched, 1);
}

}  // namespace
