#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/EngineTypes.h"
#include "game/core/ActionHandler.h"
#include "game/core/CameraController.h"
#include "game/core/MainScript.h"
#include "game/core/SoundManager.h"
#include "game/core/TouchController.h"
#include "game/placement/AttacherObjects.h"
#include "game/placement/ForHandItemTapped.h"
#include "game/placement/ForSettingClothesInCenter.h"
#include "game/placement/HandlingBedIssue.h"
#include "game/placement/HandlingTwoItems.h"
#include "game/placement/Interactable.h"
#include "game/placement/InteractableEventHandler.h"
#include "game/placement/ItemMover.h"
#include "game/placement/ObjectGenerator.h"
#include "game/placement/PlacingObjectData.h"
#include "game/props/LineDraw.h"
#include "game/props/ThreadRenderer.h"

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
    r.add<InteractableEventHandler>("InteractableEventHandler");
    r.add<ForHandItemTapped>("ForHandItemTapped");
    r.add<HandlingTwoItems>("HandlingTwoItems");
    r.add<HandlingBedIssue>("HandlingBedIssue");
    r.add<ForSettingClothesInCenter>("ForSettingClothesInCenter");
    r.add<ObjectGenerator>("ObjectGenerator");
    r.add<AttacherObjects>("AttacherObjects");
    r.add<ThreadRenderer>("ThreadRenderer");
    r.add<LineDraw>("LineDraw");
}

}  // namespace game
