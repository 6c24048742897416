#include "game/props/DoorUnLock.h"

#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void DoorUnLock::declareFields(eng::FieldVisitor& f) {
    f("unLOckDoor", unLOckDoor);
    f("nextForCooridoor", nextForCooridoor);
}

void DoorUnLock::onUpdate() {
    const auto* r = gameObject().getComponent<eng::SpriteRenderer>();
    const bool open = r && unLOckDoor && r->sprite == unLOckDoor;
    if (nextForCooridoor->activeSelf() != open) nextForCooridoor->setActive(open);
}

}  // namespace game
