#include "game/characters/StopCharacterAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

void StopCharacterAnimation::onStart() {
    if (auto* animator = gameObject().getComponent<eng::Animator>()) animator->setEnabled(false);
}

void StopCharacterAnimation::onPointerDown() {
    auto* animator = gameObject().getComponent<eng::Animator>();
    if (!animator) return;
    animator->setEnabled(true);
    // Before its first frame the animator has no state yet and enters its default one itself.
    if (!animator->currentStateName().empty()) animator->play(animator->currentStateName(), 0);
}

}  // namespace game
