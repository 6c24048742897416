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
    registry.add<LockerObject>("LockerObject");
    registry.add<ForHandlingLockerOnReset>("ForHandlingLockerOnReset");
    registry.add<CurtainHandler>("CurtainHandler");
    registry.add<CellDoorHandler>("CellDoorHandler");
    registry.add<SwitcherObject>("SwitcherObject");
    registry.add<StateChangerObject>("StateChangerObject");
    registry.add<HingeMachinesObjects>("HingeMachinesObjects");
    registry.add<ClickHandler>("ClickHandler");
}

}  // namespace game
