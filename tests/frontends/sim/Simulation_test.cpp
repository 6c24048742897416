#include "frontends/sim/Simulation.h"

#include <gtest/gtest.h>

#include <fstream>

#include "GameFixture.h"

namespace {

const std::string kAssets = PLAY_ASSETS;

front::sim::SimulationOptions sandbox(const std::string& script) {
    front::sim::SimulationOptions o;
    o.manifest = kAssets + "/manifest.json";
    o.scene = "Sandbox";
    o.inputScript = script.empty() ? "" : kAssets + "/scripts/" + script;
    return o;
}

const nlohmann::json* objectNamed(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

struct SimulationTest : ::testing::Test {
    SimulationTest() { gametest::resetProcessWideState(); }
    ~SimulationTest() override { gametest::resetProcessWideState(); }
};

TEST_F(SimulationTest, SandboxDragShowsTheBallOnTheDragLayerMidwayAndBackAfter) {
    front::sim::SimulationResult held = front::sim::runSimulation(sandbox("sandbox-hold.txt"));
    ASSERT_EQ(held.exitCode, 0) << held.error;
    const nlohmann::json* ball = objectNamed(held.dump, "Ball");
    ASSERT_TRUE(ball);
    EXPECT_EQ((*ball)["renderers"][0]["sortingLayer"], "Drag_Layer");

    gametest::resetProcessWideState();
    front::sim::SimulationResult done = front::sim::runSimulation(sandbox("sandbox-drag.txt"));
    ASSERT_EQ(done.exitCode, 0) << done.error;
    ball = objectNamed(done.dump, "Ball");
    ASSERT_TRUE(ball);
    EXPECT_EQ((*ball)["renderers"][0]["sortingLayer"], "Default");
    EXPECT_NEAR((*ball)["position"][0].get<double>(), 1.2, 1e-4);
    // Let go in the air at y = -1, it falls to the floor line, keeping the scale it had there.
    EXPECT_NEAR((*ball)["position"][1].get<double>(), -4.0, 1e-4);
    EXPECT_NEAR((*ball)["scale"][0].get<double>(), 0.7, 1e-4);  // y = -1 over the -2 limit
    EXPECT_EQ((*ball)["parent"], nullptr);
    EXPECT_EQ(objectNamed(done.dump, "Basket/Apple")->at("parent"), "Basket");
}

TEST_F(SimulationTest, RunLastsAtLeastTheAskedFrames) {
    front::sim::SimulationOptions o = sandbox("sandbox-hold.txt");
    o.frames = 40;
    EXPECT_EQ(front::sim::runSimulation(o).framesRun, 40);
    o.frames.reset();
    o.seconds = 1.0;
    EXPECT_EQ(front::sim::runSimulation(o).framesRun, 60);
}

TEST_F(SimulationTest, BadSceneOrScriptStopsWithAClearMessage) {
    front::sim::SimulationOptions o = sandbox("");
    o.scene = "Attic";
    front::sim::SimulationResult r = front::sim::runSimulation(o);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.error.find("\"Attic\" did not load"), std::string::npos) << r.error;

    const std::string script = ::testing::TempDir() + "/bad-script.txt";
    std::ofstream(script) << "down 1 2\nfly 3 4\n";
    o = sandbox("");
    o.inputScript = script;
    r = front::sim::runSimulation(o);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.error.find("bad-script.txt:2: unknown step \"fly\""), std::string::npos) << r.error;

    std::ofstream(script) << "click NoSuchButton\n";
    r = front::sim::runSimulation(o);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.error.find(":1: click: no button"), std::string::npos) << r.error;
}

TEST_F(SimulationTest, ClickStepPressesTheNamedButton) {
    const std::string script = ::testing::TempDir() + "/click.txt";
    std::ofstream(script) << "click SettingsButton\n";
    front::sim::SimulationOptions o = sandbox("");
    o.inputScript = script;
    front::sim::SimulationResult r = front::sim::runSimulation(o);
    ASSERT_EQ(r.exitCode, 0) << r.error;
}

TEST(SimulationCommandLine, RejectsBadArguments) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    } cases[] = {
        {{"game-sim", "--scene", "A"}, "--manifest and --scene are required"},
        {{"game-sim", "--manifest", "m", "--scene"}, "missing value after --scene"},
        {{"game-sim", "--manifest", "m", "--scene", "A", "--screen", "12by9"},
         "bad value for --screen"},
        {{"game-sim", "--manifest", "m", "--scene", "A", "--frames", "-3"},
         "bad value for --frames"},
        {{"game-sim", "--manifest", "m", "--scene", "A", "--frames", "3", "--seconds", "1"},
         "not both"},
        {{"game-sim", "--manifest", "m", "--scene", "A", "--colour", "red"}, "unknown option"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(
            front::sim::parseCommandLine(static_cast<int>(c.args.size()), c.args.data(), error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::string error;
    const char* ok[] = {"game-sim", "--manifest", "m",      "--scene", "A",
                        "--screen", "800x600",    "--seed", "7",       "--seconds",
                        "2.5",      "--dump",     "d.json"};
    auto cl = front::sim::parseCommandLine(13, ok, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->options.screenWidth, 800);
    EXPECT_EQ(cl->options.seed, 7u);
    EXPECT_EQ(*cl->options.seconds, 2.5);
    EXPECT_EQ(cl->dumpFile, "d.json");

    // --help wins over anything else on the line, even what would be an error.
    const char* help[] = {"game-sim", "--scene", "--help"};
    cl = front::sim::parseCommandLine(3, help, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->help);
}

}  // namespace
