#include "game/ProcessWideState.h"

#include "engine/core/GameObject.h"
#include "game/core/CameraController.h"
#include "game/core/GameManager.h"
#include "game/core/TouchController.h"
#include "game/placement/ItemMover.h"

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
