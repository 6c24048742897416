#include "game/activities/CollisionForJuiceMachine.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider.h"
#include "game/activities/FillingGlass.h"
#include "game/activities/JucierMachine.h"

namespace game {

void CollisionForJuiceMachine::declareFields(eng::FieldVisitor& f) {
    f("JM", JM);
}

FillingGlass* CollisionForJuiceMachine::glassOf(eng::Collider& other) {
    if (!other.gameObject().compareTag("Glass")) return nullptr;
    auto* glass = other.gameObject().getComponent<FillingGlass>();
    if (!glass && other.gameObject().id() != warned_) {
        warned_ = other.gameObject().id();
        log().write("Glass " + other.gameObject().path() + " has no FillingGlass");
    }
    return glass;
}

void CollisionForJuiceMachine::onTriggerEnter(eng::Collider& other) {
    FillingGlass* glass = glassOf(other);
    if (!glass) return;
    JucierMachine& jm = *JM;
    if (jm.isEmpty || glass->isFilled) return;
    if (jm.setLayer < static_cast<int>(jm.jucieGlassLayerimages.size()))
        glass->MyFillingLayer->sprite = jm.jucieGlassLayerimages[jm.setLayer];
    pouringInto_ = other.gameObject().id();
    jm.StartFilling();
}

void CollisionForJuiceMachine::onTriggerStay(eng::Collider& other) {
    FillingGlass* glass = glassOf(other);
    if (!glass) return;
    JucierMachine& jm = *JM;
    if (jm.isEmpty || glass->isFilled) {
        jm.StopFilling();
        return;
    }
    glass->FillMe();
    jm.EmptyMe();
}

void CollisionForJuiceMachine::onTriggerExit(eng::Collider& other) {
    if (!other.gameObject().compareTag("Glass")) return;
    // Carried straight from one glass onto the next, the first glass's exit comes in the same
    // step as the next one's entry: it must not stop the pour that has just begun.
    if (pouringInto_ && other.gameObject().id() != pouringInto_) return;
    pouringInto_ = {};
    JM->StopFilling();
}

}  // namespace game
