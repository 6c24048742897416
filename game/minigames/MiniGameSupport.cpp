#include "game/minigames/MiniGameSupport.h"

#include "engine/Engine.h"
#include "game/core/SoundManager.h"

namespace game {

void playSharedEffect(const eng::AudioClip* SoundManager::*clip) {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayEffect(sounds->*clip);
}

void vibrateIfAllowed(eng::Engine& engine) {
    if (engine.preferences().getInt("Vibration") == 1) engine.platform().vibrate();
}

}  // namespace game
