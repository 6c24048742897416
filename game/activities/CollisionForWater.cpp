#include "game/activities/CollisionForWater.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider.h"
#include "game/activities/MudDigging.h"
#include "game/activities/WaterCan.h"

namespace game {

void CollisionForWater::declareFields(eng::FieldVisitor& f) {
    f("isTriggered", isTriggered);
    f("WC", WC);
}

void CollisionForWater::onTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().compareTag("MudArea") || isTriggered) return;
    WC->WaterPlant();
    isTriggered = true;
}

void CollisionForWater::onTriggerStay(eng::Collider& other) {
    if (!other.gameObject().compareTag("MudArea")) return;
    if (!WC->IsEmpty || !isTriggered) return;
    if (auto* patch = other.gameObject().getComponent<MudDigging>()) patch->FlowerGrowing();
}

void CollisionForWater::onTriggerExit(eng::Collider& other) {
    if (!other.gameObject().compareTag("MudArea")) return;
    WC->StopWatering();
    isTriggered = false;
}

}  // namespace game
