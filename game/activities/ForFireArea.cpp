#include "game/activities/ForFireArea.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider.h"
#include "game/core/SoundManager.h"

namespace game {

void ForFireArea::declareFields(eng::FieldVisitor& f) {
    f("checkForChild", checkForChild);
    f("Fire", Fire);
    f("FireSound", FireSound);
}

void ForFireArea::onStart() {
    HasWood = CanBurn = false;
}

bool ForFireArea::woodOnASpot() const {
    for (const auto& spot : checkForChild)
        if (spot && spot->transform().childCount() > 0) return true;
    return false;
}

void ForFireArea::onUpdate() {
    // Wood taken away: the fireplace forgets it, or it would light with nothing in it.
    if (HasWood && !woodOnASpot()) HasWood = CanBurn = false;
    if (!CanBurn && HasWood) {
        CanBurn = true;
        log().write("left Here");
    }
    if (HasWood) return;
    for (const auto& spot : checkForChild) {
        if (spot && spot->transform().childCount() > 0) {
            log().write("right Here");
            HasWood = true;
            break;
        }
    }
}

void ForFireArea::onTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().compareTag("Lighter") || !CanBurn) return;
    log().write("Here");
    Fire->play();
    if (SoundManager::instance) SoundManager::instance->PlayEffect(FireSound);
    HasWood = CanBurn = false;
}

}  // namespace game
