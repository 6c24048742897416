// The scene names of the activities/ behaviours.
#include "engine/core/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/activities/BucketFillCollison.h"
#include "game/activities/CollisionForJuiceMachine.h"
#include "game/activities/CollisionForWater.h"
#include "game/activities/FillingGlass.h"
#include "game/activities/ForBaking.h"
#include "game/activities/ForBublleMachine.h"
#include "game/activities/ForFireArea.h"
#include "game/activities/ForPaperCollision.h"
#include "game/activities/JucierMachine.h"
#include "game/activities/MudDigging.h"
#include "game/activities/PortFillCollision.h"
#include "game/activities/SeedBag.h"
#include "game/activities/ShovalCollision.h"
#include "game/activities/WaterCan.h"
#include "game/activities/WaterCanFill.h"
#include "game/activities/WaterTapScript.h"

namespace game {

void registerActivityTypes(eng::TypeRegistry& registry) {
    // The kitchen.
    registry.add<JucierMachine>("JucierMachine")
        .operation("StartFilling", &JucierMachine::StartFilling)
        .operation("StopFilling", &JucierMachine::StopFilling);
    registry.add<CollisionForJuiceMachine>("CollisionForJuiceMachine");
    registry.add<FillingGlass>("FillingGlass").operation("ResetMe", &FillingGlass::ResetMe);
    registry.add<WaterTapScript>("WaterTapScript");
    registry.add<BucketFillCollison>("BucketFillCollison");
    registry.add<PortFillCollision>("PortFillCollision");
    registry.add<ForBaking>("ForBaking");
    registry.add<ForFireArea>("ForFireArea");
    registry.add<ForBublleMachine>("ForBublleMachine");
    registry.add<ForPaperCollision>("ForPaperCollision");
    // The garden.
    registry.add<MudDigging>("MudDigging");
    registry.add<ShovalCollision>("ShovalCollision");
    registry.add<SeedBag>("SeedBag");
    registry.add<WaterCan>("WaterCan")
        .operation("WaterPlant", &WaterCan::WaterPlant)
        .operation("StopWatering", &WaterCan::StopWatering);
    registry.add<CollisionForWater>("CollisionForWater");
    registry.add<WaterCanFill>("WaterCanFill");
}

}  // namespace game
