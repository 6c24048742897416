// The game's process-wide state: the snapshot shows each static, and the reset puts every one
// back to its program-start value.
#include "game/ProcessWideState.h"

#include <functional>

#include "GameFixture.h"
#include "game/menus/Loading.h"
#include "game/menus/LoadingMenuScene.h"
#include "game/menus/MainMenu.h"
#include "game/menus/_1MainMenu.h"
#include "game/minigames/DotGame.h"
#include "game/minigames/MiniGameDrag3.h"

namespace {

using game::CameraController;
using game::GameManager;
using game::ItemMover;
using game::TouchController;

class ProcessWideStateTest : public gametest::GameFixture {};

TEST_F(ProcessWideStateTest, TheSnapshotShowsEachStaticAndTheResetPutsItBack) {
    eng::GameObject& cup = engine.createObject("Cup", &engine.createObject("Table").transform());
    const nlohmann::json fresh = game::processWideStateJson();
    EXPECT_TRUE(fresh["ItemMover.selectedItem"].is_null());
    EXPECT_EQ(fresh["ItemMover.previousPosition"], nlohmann::json({0, 0, 0}));

    struct Case {
        const char* key;
        std::function<void()> change;
        nlohmann::json shown;
    };
    GameManager& gm = GameManager::Instance();
    const Case cases[] = {
        {"ItemMover.selectedItem", [&] { ItemMover::selectedItem = cup; }, "Table/Cup"},
        {"ItemMover.stop", [] { ItemMover::stop = true; }, true},
        {"ItemMover.previousPosition",
         [] {
             ItemMover::previousPosition = {1, 2, 0};
         },
         {1, 2, 0}},
        {"ItemMover.dropCount", [] { ItemMover::beginDrop(); }, 1},
        {"CameraController.stop", [] { CameraController::stop = true; }, true},
        {"TouchController.IsStop", [] { TouchController::IsStop = true; }, true},
        {"CamerMovement", [&] { gm.CamerMovement = true; }, true},
        {"Tapped", [&] { gm.Tapped = true; }, true},
        {"ForUI", [&] { gm.ForUI = true; }, true},
        {"HandlingInstrumentSounds", [&] { gm.HandlingInstrumentSounds = true; }, true},
        {"ForMiniGame", [&] { gm.ForMiniGame = true; }, true},
        {"ForLift", [&] { gm.ForLift = true; }, true},
        {"SelectedLevel", [&] { gm.SelectedLevel = 3; }, 3},
        {"addcount", [&] { gm.addcount = 7; }, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        c.change();
        const nlohmann::json now = game::processWideStateJson();
        const nlohmann::json& shown = now.contains(c.key) ? now[c.key] : now["GameManager"][c.key];
        EXPECT_EQ(shown, c.shown);
        game::resetProcessWideState();
        EXPECT_EQ(game::processWideStateJson(), fresh);
    }
}

// The statics the snapshot leaves out: where the loading screens go next, their ad counters,
// the menus' choices and the mini-games' counters. A monkey's replay that inherited them from
// the run before went somewhere else than the run it replays.
TEST_F(ProcessWideStateTest, TheResetAlsoForgetsTheSceneFlowAndTheMiniGames) {
    using game::Loading;
    using game::LoadingMenuScene;
    struct Case {
        const char* name;
        std::function<void()> change;
        std::function<bool()> fresh;
    };
    const Case cases[] = {
        {"Loading.SceneToLoad", [] { Loading::SceneToLoad = 4; },
         [] { return Loading::SceneToLoad == 0; }},
        {"Loading's ads",
         [] {
             Loading::LoadingAd = Loading::AdsDisplayed = true;
             Loading::CounterforDisplayAds = 3;
         },
         [] {
             return !Loading::LoadingAd && !Loading::AdsDisplayed &&
                    Loading::CounterforDisplayAds == 0;
         }},
        {"LoadingMenuScene's target",
         [] {
             LoadingMenuScene::sceneName = "KItchenScene";
             LoadingMenuScene::sceneInd = 3;
             LoadingMenuScene::AdsCounter = 2;
         },
         [] {
             return LoadingMenuScene::sceneName.empty() && LoadingMenuScene::sceneInd == 0 &&
                    LoadingMenuScene::AdsCounter == 0;
         }},
        {"MainMenu's choices",
         [] {
             game::MainMenu::ExitIsOk = game::MainMenu::advertsInitialised = true;
             game::_1MainMenu::isPolicy = true;
         },
         [] {
             return !game::MainMenu::ExitIsOk && !game::MainMenu::advertsInitialised &&
                    !game::_1MainMenu::isPolicy;
         }},
        {"mini-games", [] { game::DotGame::PopUpStop = true, game::MiniGameDrag3::count = 5; },
         [] { return !game::DotGame::PopUpStop && game::MiniGameDrag3::count == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        game::resetProcessWideState();
        EXPECT_TRUE(c.fresh());
    }
}

}  // namespace
