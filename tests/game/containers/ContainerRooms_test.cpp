// Each room's containers played end to end: the room's shell, its containers piece on top,
// and the room's input script through the simulator's script runner, at a fixed 1/60 s step.
// Every container is opened and closed with something inside; the final dump shows what came
// out while it was open, and what is still on its spot, locked, after it was shut again.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/data/AssetFiles.h"
#include "engine/scene/SceneDumper.h"
#include "engine/scene/SceneLoader.h"
#include "frontends/sim/ScriptRunner.h"
#include "game/GameTypes.h"

namespace {

struct Expected {
    const char* path;
    std::optional<const char*> parent = std::nullopt;  // "" for a root
    std::optional<bool> draggable = std::nullopt;       // its Interactable's flag
    std::optional<bool> active = std::nullopt;          // active in the hierarchy
    std::optional<float> x = std::nullopt, y = std::nullopt;
    std::optional<float> rotationY = std::nullopt;
    std::optional<const char*> sprite = std::nullopt;   // its first renderer's
    std::optional<float> boxWidth = std::nullopt;       // its box collider's
};

struct RoomRun {
    const char* shell;   // assets/scenes/dev/<shell>.json
    const char* room;    // assets/scenes/pieces/<room>/containers.json
    const char* script;  // assets/scripts/<script>
    std::vector<Expected> objects;
    std::vector<const char*> sounds;  // each clip must have sounded
};

void PrintTo(const RoomRun& r, std::ostream* os) {
    *os << r.script;
}

const nlohmann::json* objectAt(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

const nlohmann::json* component(const nlohmann::json& o, const char* type) {
    for (const auto& c : o["components"])
        if (c["type"] == type) return &c;
    return nullptr;
}

class ContainerRoomTest : public ::testing::TestWithParam<RoomRun> {
  protected:
    ContainerRoomTest() { gametest::resetProcessWideState(); }
    ~ContainerRoomTest() override { gametest::resetProcessWideState(); }
};

TEST_P(ContainerRoomTest, ScriptOpensAndShutsEachContainerAndTheShutOnesKeepTheirContents) {
    const RoomRun& run = GetParam();
    game::registerGameTypes();
    eng::Engine engine(eng::EngineConfig::quiet());
    engine.setScreen({1920, 1080});
    const std::string assets = PLAY_ASSETS;
    ASSERT_TRUE(engine.scenes().openManifest(assets + "/manifest.json"));
    eng::loadSceneFile(engine, assets + "/scenes/dev/" + run.shell + ".json");
    eng::loadSceneFile(engine, assets + "/scenes/pieces/" + run.room + "/containers.json");
    std::optional<std::string> text = eng::readAssetFile(assets + "/scripts/" + run.script);
    ASSERT_TRUE(text);
    sim::ParsedScript script = sim::parseInputScript(*text);
    ASSERT_FALSE(script.error) << script.error->message;
    sim::ScriptRunner runner(engine, 1.0 / 60);
    ASSERT_FALSE(runner.run(script.steps));
    const nlohmann::json dump = eng::dumpScene(engine);

    for (const Expected& e : run.objects) {
        SCOPED_TRACE(e.path);
        const nlohmann::json* obj = objectAt(dump, e.path);
        ASSERT_TRUE(obj) << "no such object in the dump";
        if (e.parent) {
            if (**e.parent)
                EXPECT_EQ((*obj)["parent"], *e.parent);
            else
                EXPECT_TRUE((*obj)["parent"].is_null()) << (*obj)["parent"];
        }
        if (e.draggable) {
            const nlohmann::json* item = component(*obj, "Interactable");
            ASSERT_TRUE(item);
            EXPECT_EQ((*item)["fields"]["isAllowToDrag"], *e.draggable);
        }
        if (e.active) {
            EXPECT_EQ((*obj)["activeInHierarchy"], *e.active);
        }
        if (e.x) {
            EXPECT_NEAR((*obj)["position"][0].get<double>(), *e.x, 1e-2);
        }
        if (e.y) {
            EXPECT_NEAR((*obj)["position"][1].get<double>(), *e.y, 1e-2);
        }
        if (e.rotationY) {
            const double y = (*obj)["rotation"][1].get<double>();
            EXPECT_NEAR(std::min(y, 360 - y), *e.rotationY, 0.1);
        }
        if (e.sprite) {
            EXPECT_EQ((*obj)["renderers"][0]["sprite"], *e.sprite);
        }
        if (e.boxWidth) {
            const nlohmann::json* box = component(*obj, "BoxCollider");
            ASSERT_TRUE(box);
            EXPECT_NEAR((*box)["fields"]["size"][0].get<double>(), *e.boxWidth, 1e-4);
        }
    }
    for (const char* clip : run.sounds)
        EXPECT_GT(engine.audio().playedCount(clip), 0u) << "the sound " << clip;
}

// Shorthands for the table: a thing still on its spot and locked, a thing taken out and left
// at a place, a part shown or hidden.
Expected keptIn(const char* path, const char* spot, bool shown = true) {
    return {.path = path, .parent = spot, .draggable = false, .active = shown};
}
Expected takenTo(const char* path, float x, float y) {
    return {.path = path, .parent = "", .draggable = true, .x = x, .y = y};
}
Expected shown(const char* path, bool on) {
    return {.path = path, .active = on};
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, ContainerRoomTest,
    ::testing::Values(
        RoomRun{
            "containers-kitchen",
            "KItchenScene",
            "containers-kitchen.txt",
            {keptIn("Fridge/UpperShelves/Top/TopSpot/Cheese", "Fridge/UpperShelves/Top/TopSpot"),
             takenTo("Milk", -16.2f, -2.2f),
             {.path = "Fridge/UpperDoor", .sprite = "containers/fridge-upper", .boxWidth = 2.5f},
             keptIn("Fridge/LowerShelves/Right/RightSpot/IceCream", "Fridge/LowerShelves/Right/RightSpot"),
             keptIn("Fridge/UpperShelves/Bottom/BottomSpot/Carrot", "Fridge/UpperShelves/Bottom/BottomSpot"),
             {.path = "Fridge/LowerDoor", .sprite = "containers/fridge-lower", .boxWidth = 2.5f},
             keptIn("WallCupboard/Shelf/Spot0/Plate", "WallCupboard/Shelf/Spot0"),
             keptIn("WallCupboard/Shelf/Spot2/Plate2", "WallCupboard/Shelf/Spot2"),
             takenTo("Cup", -14.4f, -2.2f),
             {.path = "WallCupboard/Door", .rotationY = 0},
             keptIn("Counter/CabinetShelf/Spot1/Mug", "Counter/CabinetShelf/Spot1"),
             takenTo("Bowl", -13.4f, -2.2f),
             {.path = "Counter/CabinetDoor", .rotationY = 0},
             keptIn("Counter/Drawer/Inside/Spot1/Pear", "Counter/Drawer/Inside/Spot1", false),
             {.path = "Apple", .parent = "", .draggable = true, .x = -11},
             shown("Counter/Drawer/Front", true), shown("Counter/Drawer/PulledOut", false)},
            {"containers/fridge", "containers/door-open", "containers/door-close",
             "containers/drawer-open", "containers/drawer-close", "containers/tap",
             "containers/place"}}),
    [](const ::testing::TestParamInfo<RoomRun>& info) {
        std::string name;
        for (const char* c = info.param.script; *c && *c != '.'; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

}  // namespace
