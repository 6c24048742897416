#include "game/characters/CharacterCheckinChild.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

void CharacterCheckinChild::onUpdate() {
    if (transform().childCount() == 0) return;
    eng::GameObject& first = transform().child(0)->gameObject();
    if (!first.compareTag("Character")) return;
    if (auto* animator = first.getComponent<eng::Animator>()) animator->setEnabled(false);
}

}  // namespace game
