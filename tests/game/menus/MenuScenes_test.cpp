// The menu scenes played through the simulator, as a child would: each script ends in a dump
// whose scene, popups and log lines are those the menus give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "frontends/sim/Simulation.h"

namespace {

struct MenuRun {
    const char* scene;
    const char* script;
    const char* endScene;
    std::vector<std::pair<const char*, bool>> shown;      // object path, active in the hierarchy
    std::vector<const char*> logLines;                    // each must appear
    std::vector<std::pair<const char*, int>> prefs = {};  // stored preferences
};

void PrintTo(const MenuRun& r, std::ostream* os) {
    *os << r.script;
}

class MenuScenesTest : public ::testing::TestWithParam<MenuRun> {
  protected:
    MenuScenesTest() { gametest::resetProcessWideState(); }
    ~MenuScenesTest() override { gametest::resetProcessWideState(); }
};

TEST_P(MenuScenesTest, ScriptEndsInTheSceneAndPopupsItLeadsTo) {
    const MenuRun& run = GetParam();
    front::sim::SimulationOptions o;
    o.manifest = std::string(PLAY_ASSETS) + "/manifest.json";
    o.scene = run.scene;
    o.inputScript = std::string(PLAY_ASSETS) + "/scripts/" + run.script;
    front::sim::SimulationResult r = front::sim::runSimulation(o);
    ASSERT_EQ(r.exitCode, 0) << r.error;
    EXPECT_EQ(r.dump["scene"], run.endScene);
    for (const auto& [path, shown] : run.shown) {
        bool found = false;
        for (const auto& obj : r.dump["objects"]) {
            if (obj["path"] != path) continue;
            found = true;
            EXPECT_EQ(obj["activeInHierarchy"], shown) << path;
        }
        EXPECT_TRUE(found) << path;
    }
    for (const auto& [key, value] : run.prefs) EXPECT_EQ(r.dump["preferences"][key], value) << key;
    for (const char* line : run.logLines) {
        bool found = false;
        for (const std::string& l : r.log) found = found || l == line;
        EXPECT_TRUE(found) << "log line \"" << line << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, MenuScenesTest,
    ::testing::Values(
        // Play pressed twice on the title screen: through the loading scene to the garden.
        MenuRun{"MainMenu", "menus-title-play.txt", "OutDoorScene", {}, {}},
        // Exit question closed with "no", then the privacy notice up: the back key asked
        // nothing more.
        MenuRun{"MainMenu",
                "menus-title-popups.txt",
                "MainMenu",
                {{"Canvas/ExitPopup", false},
                 {"Canvas/PrivacyPopup", true},
                 // No feed address in the shipped settings: the icons' decorations stay off.
                 {"Canvas/IconLeft/Frame", false},
                 {"Canvas/IconRight/Frame", false}},
                {"ServerIconAD: no feed address; no icons"}},
        // The settings over the title screen: the sound switched off, the back key ignored
        // while the panel was up, the panel closed again.
        MenuRun{"MainMenu",
                "menus-title-settings.txt",
                "MainMenu",
                {{"Canvas/ExitPopup", false}, {"Canvas/SettingsPanel", false}},
                {},
                {{"Volume", 0}, {"Music", 1}}}),
    [](const ::testing::TestParamInfo<MenuRun>& info) {
        std::string name;
        for (const char* c = info.param.script; *c && *c != '.'; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

}  // namespace
