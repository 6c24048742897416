#include "game/props/SideTableHandle.h"

#include "engine/data/Fields.h"
#include "game/props/PropSound.h"

namespace game {

void SideTableHandle::declareFields(eng::FieldVisitor& f) {
    f("count", count);
    f("Handle", Handle);
}

void SideTableHandle::onPointerDown() {
    playPropSound(&SoundManager::ThingTapSound);
    const bool on = count == 0;
    count = on ? 1 : 0;
    Handle->setEnabled(on);
}

}  // namespace game
