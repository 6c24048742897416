// The drag-and-drop faults replayed in the sandbox room through the simulator: each script ends
// in a dump that shows the mended outcome.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameFixture.h"
#include "frontends/sim/Simulation.h"

namespace {

using nlohmann::json;

struct Replay {
    const char* script;
    std::function<void(const json& dump, const std::vector<std::string>& log)> check;
};

void PrintTo(const Replay& r, std::ostream* os) {
    *os << r.script;
}

const json& object(const json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return o;
    ADD_FAILURE() << "no object " << path;
    static const json none = {{"position", {0, 0, 0}}, {"parent", nullptr}, {"components", {}}};
    return none;
}

void expectAt(const json& o, float x, float y, float tolerance = 1e-3f) {
    EXPECT_NEAR(o["position"][0].get<double>(), x, tolerance) << o["path"];
    EXPECT_NEAR(o["position"][1].get<double>(), y, tolerance) << o["path"];
}

class SandboxPlacementFaultsTest : public ::testing::TestWithParam<Replay> {
  protected:
    SandboxPlacementFaultsTest() { gametest::resetProcessWideState(); }
    ~SandboxPlacementFaultsTest() override { gametest::resetProcessWideState(); }
};

TEST_P(SandboxPlacementFaultsTest, ScriptEndsWithTheMendedOutcome) {
    front::sim::SimulationOptions o;
    o.manifest = std::string(PLAY_ASSETS) + "/manifest.json";
    o.scene = "Sandbox";
    o.seed = 7;
    o.inputScript = std::string(PLAY_ASSETS) + "/scripts/" + GetParam().script;
    front::sim::SimulationResult r = front::sim::runSimulation(o);
    ASSERT_EQ(r.exitCode, 0) << r.error;
    GetParam().check(r.dump, r.log);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, SandboxPlacementFaultsTest,
    ::testing::Values(
        // After a destroyed drag and a reload mid-drag, the next press picks the cup up.
        Replay{"placement-lock-destroyed.txt",
               [](const json& d, const auto&) {
                   EXPECT_EQ(d["processWide"]["ItemMover.selectedItem"], "Cup");
               }},
        // The destroyed orange is passed over: no missing reference, the pool goes round.
        Replay{"placement-generator-destroyed.txt",
               [](const json& d, const auto& log) {
                   for (const std::string& line : log)
                       EXPECT_EQ(line.find("Missing reference"), std::string::npos) << line;
                   for (const auto& c : object(d, "FruitBox")["components"]) {
                       if (c["type"] != "ObjectGenerator") continue;
                       EXPECT_EQ(c["fields"]["currentIndexToActive"], 3);
                   }
               }},
        // Grabbed mid-glide, the yoyo is with the finger, not back under its hook.
        Replay{"placement-yoyo-grab.txt",
               [](const json& d, const auto&) { expectAt(object(d, "Yoyo"), -2, 3, 0.1f); }},
        // Reset from the magic box, the orange is back in the fruit box where the scene put it.
        Replay{"placement-hidden-pool-reset.txt",
               [](const json& d, const auto&) {
                   const json& orange = object(d, "FruitBox/Orange0");
                   EXPECT_EQ(orange["parent"], "FruitBox");
                   expectAt(orange, -16, -3.2f);
               }},
        // Each lunchbox's tap hands its pear over, whichever side of the game object it is
        // listed on; the pear goes with the finger and lands below where it was let go.
        Replay{"placement-hand-over-order.txt",
               [](const json& d, const auto&) {
                   for (const char* box : {"LunchHookA/LunchboxA", "LunchHookB/LunchboxB"})
                       EXPECT_EQ(object(d, box)["parent"], std::string(box).substr(0, 10));
                   const json& a = object(d, "SnackA");
                   const json& b = object(d, "SnackB");
                   EXPECT_TRUE(a["parent"].is_null());
                   EXPECT_TRUE(b["parent"].is_null());
                   expectAt(a, -4.4f, -4);
                   expectAt(b, -1.8f, -4);
                   EXPECT_EQ(a["position"][2], 0.0);
                   EXPECT_TRUE(d["processWide"]["ItemMover.selectedItem"].is_null());
               }},
        // The cup's move ends on its plate without freeing the lock of the pear still held.
        Replay{"placement-move-lock.txt",
               [](const json& d, const auto&) {
                   EXPECT_EQ(object(d, "Table/Top/Plate1/Cup")["parent"], "Table/Top/Plate1");
                   EXPECT_EQ(d["processWide"]["ItemMover.selectedItem"], "SnackA");
                   EXPECT_EQ(d["processWide"]["ItemMover.stop"], true);
                   expectAt(object(d, "SnackA"), -4, 0);
               }},
        // The wall tap's late release leaves the teddy in the finger.
        Replay{"placement-stale-release.txt",
               [](const json& d, const auto&) {
                   EXPECT_EQ(d["processWide"]["ItemMover.selectedItem"], "Teddy");
                   EXPECT_EQ(object(d, "Teddy")["renderers"][0]["sortingLayer"], "Drag_Layer");
               }}),
    [](const ::testing::TestParamInfo<Replay>& info) {
        std::string name;
        for (const char* c = info.param.script; *c && *c != '.'; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

}  // namespace
