#include "game/props/PropSounds.h"

#include "engine/data/Fields.h"
#include "game/core/SoundManager.h"

namespace game {

void PropSounds::declareFields(eng::FieldVisitor& f) {
    f("CandleOn", CandleOn);
    f("FireSound", FireSound);
}

void PropSounds::onCreate() {
    SoundManager* s = SoundManager::instance.get();
    if (!s) return;
    if (!s->CandleOn) s->CandleOn = CandleOn;
    if (!s->FireSound) s->FireSound = FireSound;
}

}  // namespace game
