// The props' one way of making a sound: a clip field of the scene's sound service, played once
// on its effect source. A scene without a sound service stays silent.
#pragma once

#include "engine/assets/Assets.h"
#include "game/core/SoundManager.h"

namespace game {

inline void playPropSound(const eng::AudioClip* SoundManager::*clip) {
    if (SoundManager* s = SoundManager::instance.get()) s->PlayEffect(s->*clip);
}

}  // namespace game
