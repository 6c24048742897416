// The scene names of the containers/ behaviours.
#include "engine/core/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/containers/CellDoorHandler.h"
#include "game/containers/ClickHandler.h"
#include "game/containers/CurtainHandler.h"
#include "game/containers/ForHandlingLockerOnReset.h"
#include "game/containers/HingeMachinesObjects.h"
#include "game/containers/LockerObject.h"
#include "game/containers/StateChangerObject.h"
#include "game/containers/SwitcherObject.h"

namespace game {

void registerContainerTypes(eng::TypeRegistry& registry) {
    // What a scene, a clip event or a machine's script may call by name. The open and close
    // operations show a state; setting CurrentState (from code) also records it.
    registry.add<LockerObject>("LockerObject")
        .operation("OpenTheLocker", &LockerObject::OpenTheLocker)
        .operation("CloseTheLocker", &LockerObject::CloseTheLocker)
        .operation("LockObjects", &LockerObject::LockObjects);
    registry.add<ForHandlingLockerOnReset>("ForHandlingLockerOnReset");
    registry.add<CurtainHandler>("CurtainHandler")
        .operation("OpenTheLocker", &CurtainHandler::OpenTheLocker)
        .operation("CloseTheLocker", &CurtainHandler::CloseTheLocker)
        .operation("LockObjects", &CurtainHandler::LockObjects);
    registry.add<CellDoorHandler>("CellDoorHandler");
    registry.add<SwitcherObject>("SwitcherObject")
        .operation("CustomCallFromOthers", &SwitcherObject::CustomCallFromOthers);
    registry.add<StateChangerObject>("StateChangerObject");
    registry.add<HingeMachinesObjects>("HingeMachinesObjects");
    registry.add<ClickHandler>("ClickHandler");
}

}  // namespace game
