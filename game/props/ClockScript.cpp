#include "game/props/ClockScript.h"

#include "engine/data/Fields.h"
#include "game/props/PropSound.h"

namespace game {

void ClockScript::declareFields(eng::FieldVisitor& f) {
    f("countNeedle", countNeedle);
    f("Needle1", Needle1);
    f("Needle2", Needle2);
}

void ClockScript::onPointerDown() {
    playPropSound(&SoundManager::ThingTapSound);
    const bool on = countNeedle == 0;
    countNeedle = on ? 1 : 0;
    Needle1->setEnabled(on);
    Needle2->setEnabled(on);
}

}  // namespace game
