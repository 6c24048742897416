#include "game/ProcessWideState.h"

#include "engine/core/GameObject.h"
#include "game/core/CameraController.h"
#include "game/core/GameManager.h"
#include "game/core/TouchController.h"
#include "game/menus/BgSoundController.h"
#include "game/menus/Loading.h"
#include "game/menus/LoadingMenuScene.h"
#include "game/menus/MainMenu.h"
#include "game/menus/SplashController.h"
#include "game/menus/_1MainMenu.h"
#include "game/minigames/DotGame.h"
#include "game/minigames/MiniGameDrag3.h"
#include "game/placement/ItemMover.h"
#include "game/promo/ServerIconAD.h"

namespace game {

namespace {
nlohmann::json vec3(eng::Vec3 v) {
    return {v.x, v.y, v.z};
}
}  // namespace

void clearDragState() {
    ItemMover::selectedItem.reset();
    ItemMover::stop = false;
    CameraController::stop = false;
}

void resetProcessWideState() {
    clearDragState();
    ItemMover::previousPosition = {};
    ItemMover::dropCount = 0;
    TouchController::IsStop = false;
    TouchController::touches.clear();
    GameManager::Instance() = GameManager();
    // The scene flow's counters and choices, and the objects kept across scenes: a run that
    // starts again (the monkey's replays) must not inherit where the last one was going.
    Loading::SceneToLoad = 0;
    Loading::LoadingAd = Loading::AdsDisplayed = false;
    Loading::CounterforDisplayAds = 0;
    LoadingMenuScene::sceneInd = LoadingMenuScene::AdsCounter = 0;
    LoadingMenuScene::sceneName.clear();
    MainMenu::ExitIsOk = MainMenu::advertsInitialised = false;
    _1MainMenu::isPolicy = false;
    DotGame::PopUpStop = false;
    MiniGameDrag3::count = 0;
    BgSoundController::instance.reset();
    SplashController::instance.reset();
    ServerIconAD::serverAdInstance.reset();
    ServerIconAD::forgetFetchedFeeds();
}

nlohmann::json processWideStateJson() {
    const GameManager& gm = GameManager::Instance();
    const eng::GameObject* selected = ItemMover::selectedItem.get();
    return {
        {"ItemMover.selectedItem", selected ? nlohmann::json(selected->path()) : nullptr},
        {"ItemMover.stop", ItemMover::stop},
        {"ItemMover.previousPosition", vec3(ItemMover::previousPosition)},
        {"ItemMover.dropCount", ItemMover::dropCount},
        {"CameraController.stop", CameraController::stop},
        {"TouchController.IsStop", TouchController::IsStop},
        {"GameManager",
         {
             {"CamerMovement", gm.CamerMovement},
             {"Tapped", gm.Tapped},
             {"ForUI", gm.ForUI},
             {"HandlingInstrumentSounds", gm.HandlingInstrumentSounds},
             {"ForMiniGame", gm.ForMiniGame},
             {"ForLift", gm.ForLift},
             {"SelectedLevel", gm.SelectedLevel},
             {"addcount", gm.addcount},
         }},
    };
}

}  // namespace game
