#include "game/placement/InteractableEventHandler.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "game/core/SoundManager.h"
#include "game/placement/Interactable.h"

namespace game {

void InteractableEventHandler::declareFields(eng::FieldVisitor& f) {
    f("rotationAngle", rotationAngle);
    f("grainPS", grainPS);
    f("soundToPlay", soundToPlay);
}

void InteractableEventHandler::onEnable() {
    auto* item = gameObject().getComponent<Interactable>();
    if (!item) {
        log().write("InteractableEventHandler: " + gameObject().path() + " has no Interactable");
        return;
    }
    item->OnTouchDown +=
        Interactable::OnTocuhStart::bind(this, &InteractableEventHandler::StartEffect);
    item->OnTouchEnded +=
        Interactable::OnTocuhEnded::bind(this, &InteractableEventHandler::EndEffect);
}

void InteractableEventHandler::onDisable() {
    auto* item = gameObject().getComponent<Interactable>();
    if (!item) return;
    item->OnTouchDown -=
        Interactable::OnTocuhStart::bind(this, &InteractableEventHandler::StartEffect);
    item->OnTouchEnded -=
        Interactable::OnTocuhEnded::bind(this, &InteractableEventHandler::EndEffect);
}

void InteractableEventHandler::onStart() {
    initialAngle = transform().eulerAngles().z;
}

void InteractableEventHandler::tiltTo(float z, double seconds) {
    // A quick release must not leave the 0.5 s tilt running under the return: it would turn
    // the object away again once the return has ended.
    tilt_.kill();
    tilt_ = tweens().rotateTo(transform(), {0, 0, z}, seconds);
}

void InteractableEventHandler::StartEffect() {
    tiltTo(rotationAngle, 0.5);
    if (grainPS) grainPS->play();
    if (soundToPlay) SoundManager::instance->PlayLoop(soundToPlay);
}

void InteractableEventHandler::EndEffect() {
    tiltTo(initialAngle, 0.2);
    if (grainPS) grainPS->stop(false);  // grains already in the air fall out
    if (soundToPlay) SoundManager::instance->StopLoop();
}

}  // namespace game
