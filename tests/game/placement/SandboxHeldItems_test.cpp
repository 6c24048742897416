// The sandbox room's yoyo on its string and fruit box, played through the simulator.
#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "frontends/sim/Simulation.h"

namespace {

class SandboxHeldItemsTest : public ::testing::Test {
  protected:
    SandboxHeldItemsTest() { gametest::resetProcessWideState(); }
    ~SandboxHeldItemsTest() override { gametest::resetProcessWideState(); }

    nlohmann::json run(const char* script) {
        front::sim::SimulationOptions o;
        o.manifest = std::string(PLAY_ASSETS) + "/manifest.json";
        o.scene = "Sandbox";
        o.inputScript = std::string(PLAY_ASSETS) + "/scripts/" + script;
        front::sim::SimulationResult r = front::sim::runSimulation(o);
        EXPECT_EQ(r.exitCode, 0) << r.error;
        return r.dump;
    }
    static const nlohmann::json& at(const nlohmann::json& dump, const std::string& path) {
        for (const auto& o : dump["objects"])
            if (o["path"] == path) return o;
        ADD_FAILURE() << "no object " << path;
        static const nlohmann::json none = {{"position", {0, 0, 0}}, {"components", {}}};
        return none;
    }
    static const nlohmann::json& fields(const nlohmann::json& object, const char* type) {
        for (const auto& c : object["components"])
            if (c["type"] == type) return c["fields"];
        ADD_FAILURE() << "no " << type << " on " << object["path"];
        static const nlohmann::json none = nlohmann::json::object();
        return none;
    }
    static void expectAt(const nlohmann::json& object, float x, float y) {
        EXPECT_NEAR(object["position"][0].get<double>(), x, 1e-3) << object["path"];
        EXPECT_NEAR(object["position"][1].get<double>(), y, 1e-3) << object["path"];
    }
};

TEST_F(SandboxHeldItemsTest, YoyoHungOnThePegKeepsItsStringFromTheHookToItsKnot) {
    nlohmann::json dump = run("sandbox-yoyo.txt");
    const nlohmann::json& yoyo = at(dump, "Peg/PegPoint/Yoyo");
    expectAt(yoyo, 5.5f, 2.1f);
    EXPECT_EQ(yoyo["scale"][0], 1.0);
    EXPECT_EQ(yoyo["renderers"][0]["order"], -3);  // one in front of the peg
    const nlohmann::json& points = fields(at(dump, "Thread"), "LineRenderer")["points"];
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0][1].get<double>(), 4.4, 1e-4);  // the hook
    EXPECT_NEAR(points[1][0].get<double>(), 5.5, 1e-4);  // the knot
    EXPECT_NEAR(points[1][1].get<double>(), 2.4, 1e-4);
}

TEST_F(SandboxHeldItemsTest, FourthTapOnTheFruitBoxTakesTheFirstOrangeFromTheBowlAgain) {
    nlohmann::json dump = run("sandbox-fruit-box.txt");
    expectAt(at(dump, "FruitBowl/Inside/Spot0/Orange0"), -13.45f, -3.5f);
    expectAt(at(dump, "FruitBowl/Inside/Spot1/Orange1"), -12.55f, -3.5f);
    expectAt(at(dump, "Orange2"), -13, -4);  // the bowl was full
    EXPECT_EQ(fields(at(dump, "FruitBox"), "ObjectGenerator")["currentIndexToActive"], 1);
}

}  // namespace
