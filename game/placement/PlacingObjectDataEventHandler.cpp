#include "game/placement/PlacingObjectDataEventHandler.h"

#include <string>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/data/Fields.h"

namespace game {

void PlacingObjectDataEventHandler::declareFields(eng::FieldVisitor& f) {
    f("character", character);
}

void PlacingObjectDataEventHandler::playState(const char* state) {
    auto* animator = character->getComponent<eng::Animator>();
    if (!animator) {
        if (!reportedNoAnimator_)
            log().write("PlacingObjectDataEventHandler: " + character->name() + " has no animator");
        reportedNoAnimator_ = true;
        return;
    }
    if (!animator->isInState(state)) animator->play(state);
}

void PlacingObjectDataEventHandler::onUpdate() {
    if (transform().childCount() == 0) return;
    eng::Transform& point = *transform().child(0);
    if (point.childCount() == 0) {
        if (!check) {
            check = true;
            playState("Ideal Position");
        }
        return;
    }
    const std::string& name = point.child(0)->gameObject().name();
    if (name == "Guitar") {
        check = true;
        playState("PlayGuitar");
        check = false;
    } else if (name == "Baja") {
        check = true;
        playState("PlayBaja");
        check = false;
    }
}

}  // namespace game
