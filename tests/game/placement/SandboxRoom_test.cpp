// The sandbox room played through the simulator: each script ends in a dump whose parents,
// positions and drawing orders are those the drop, the fall and the reset give.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "frontends/sim/Simulation.h"

namespace {

struct Expected {
    const char* path;
    const char* parent;  // null: a root
    float x, y;
    int order;
    const char* layer = "Default";
};

struct ScriptRun {
    const char* script;
    std::vector<Expected> objects;
    std::vector<const char*> logLines;  // each must appear
};

void PrintTo(const ScriptRun& r, std::ostream* os) {
    *os << r.script;
}

class SandboxRoomTest : public ::testing::TestWithParam<ScriptRun> {
  protected:
    SandboxRoomTest() { gametest::resetProcessWideState(); }
    ~SandboxRoomTest() override { gametest::resetProcessWideState(); }
};

const nlohmann::json* objectAt(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

TEST_P(SandboxRoomTest, ScriptEndsWithTheParentsPositionsAndOrdersOfTheDrop) {
    const ScriptRun& run = GetParam();
    front::sim::SimulationOptions o;
    o.manifest = std::string(PLAY_ASSETS) + "/manifest.json";
    o.scene = "Sandbox";
    o.inputScript = std::string(PLAY_ASSETS) + "/scripts/" + run.script;
    front::sim::SimulationResult r = front::sim::runSimulation(o);
    ASSERT_EQ(r.exitCode, 0) << r.error;

    for (const Expected& e : run.objects) {
        SCOPED_TRACE(e.path);
        const nlohmann::json* obj = objectAt(r.dump, e.path);
        ASSERT_TRUE(obj) << "no such object in the dump";
        if (e.parent)
            EXPECT_EQ((*obj)["parent"], e.parent);
        else
            EXPECT_TRUE((*obj)["parent"].is_null()) << (*obj)["parent"];
        EXPECT_NEAR((*obj)["position"][0].get<double>(), e.x, 1e-3);
        EXPECT_NEAR((*obj)["position"][1].get<double>(), e.y, 1e-3);
        EXPECT_EQ((*obj)["renderers"][0]["order"], e.order);
        EXPECT_EQ((*obj)["renderers"][0]["sortingLayer"], e.layer);
    }
    for (const char* line : run.logLines) {
        bool found = false;
        for (const std::string& l : r.log) found = found || l == line;
        EXPECT_TRUE(found) << "log line \"" << line << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, SandboxRoomTest,
    ::testing::Values(
        // The cup goes onto the nearest plate, one in front of the plates (-3).
        ScriptRun{"sandbox-cup-on-plate.txt",
                  {{"Table/Top/Plate1/Cup", "Table/Top/Plate1", -6.5f, -1.2f, -2}},
                  {"Object is dragged inside an area"}},
        // The right crate falls onto the left one's top and is drawn one in front of it.
        ScriptRun{
            "sandbox-crates.txt",
            {{"Crate1", nullptr, 6.5f, -4, 1}, {"Crate1/Top/Crate2", "Crate1/Top", 6.5f, -2.8f, 2}},
            {"We raycasted and get an area with points or nor.."}},
        // Let go in the air, the teddy falls to the floor line, alone: the scene's minimum, its
        // glow kept 16 above. It keeps the scale it was let go with (0.4 up there).
        ScriptRun{"sandbox-air.txt",
                  {{"Teddy", nullptr, 1.5f, -4, 1}, {"Teddy/Glow", "Teddy", 1.5f, -3.68f, 17}},
                  {"Ground here3", "Raycasting Ground", "Ground here4"}},
        // The tray goes home from the magic box with the cup still on it back on its spot.
        ScriptRun{"sandbox-magic-box.txt",
                  {{"Tray", nullptr, 11, -3.8f, 1},
                   {"Tray/Top/Spot0/GreenCup", "Tray/Top/Spot0", 10.4f, -3.6f, 2},
                   {"YellowCup", nullptr, 12.4f, -4.2f, 3}},
                  {"Ground here2"}}),
    [](const ::testing::TestParamInfo<ScriptRun>& info) {
        std::string name;
        for (const char* c = info.param.script; *c && *c != '.'; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

}  // namespace
