#include "game/props/TimeFlask.h"

#include "engine/data/Fields.h"
#include "game/props/PropSound.h"

namespace game {

void TimeFlask::declareFields(eng::FieldVisitor& f) {
    f("countFlask", countFlask);
    f("FlaskAnim", FlaskAnim);
}

void TimeFlask::onPointerDown() {
    playPropSound(&SoundManager::ThingTapSound);
    const bool on = countFlask == 0;
    countFlask = on ? 1 : 0;
    FlaskAnim->setEnabled(on);
}

}  // namespace game
