#include "game/GameTypes.h"

#include "engine/EngineTypes.h"
#include "engine/TypeRegistry.h"
#include "game/core/ActionHandler.h"
#include "game/core/CameraController.h"
#include "game/core/MainScript.h"
#include "game/core/SoundManager.h"
#include "game/core/TouchController.h"
#include "game/placement/Interactable.h"
#include "game/placement/ItemMover.h"
#include "game/placement/PlacingObjectData.h"

namespace game {

void registerGameTypes() {
    eng::registerEngineTypes();
    eng::TypeRegistry& r = eng::TypeRegistry::global();
    r.add<MainScript>("MainScript");
    r.add<CameraController>("CameraController");
    r.add<SoundManager>("SoundManager");
    r.add<TouchController>("TouchController");
    r.add<ActionHandler>("ActionHandler");
    r.add<Interactable>("Interactable");
    r.add<ItemMover>("ItemMover");
    r.add<PlacingObjectData>("PlacingObjectData");
    r.add<PlacingObjectDataEventHandler>("PlacingObjectDataEventHandler");
}

}  // namespace game
