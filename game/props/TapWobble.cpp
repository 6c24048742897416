#include "game/props/TapWobble.h"

#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "engine/tween/OwnedTweens.h"
#include "game/props/PropSound.h"

namespace game {

void TapWobble::declareFields(eng::FieldVisitor& f) {
    f("sound", sound);
    f("strength", strength);
    f("duration", duration);
}

void TapWobble::onStart() {
    rest_ = transform().localScale();
}

void TapWobble::onDisable() {
    wobble_.kill(false);
    transform().setLocalScale(rest_);
}

void TapWobble::onPointerDown() {
    if (sound) {
        if (SoundManager* s = SoundManager::instance.get()) s->PlayEffect(sound);
    } else {
        playPropSound(&SoundManager::ThingTapSound);
    }
    wobble_.kill(false);
    transform().setLocalScale(rest_);
    const eng::Vec3 strengthVec{rest_.x * strength, rest_.y * strength, 0};
    wobble_ = tweens().shakeScale(transform(), duration, strengthVec, 8, 0, true);
    wobble_.onComplete([this] { transform().setLocalScale(rest_); });
}

}  // namespace game
