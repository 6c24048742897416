#include "game/minigames/MiniGameSupport.h"

#include "engine/Engine.h"
#include "game/core/SoundManager.h"

namespace game {

namespace {
// The scene the loading screen leads to; read by the loading scene's behaviour.
std::string nextSceneAfterLoading;
}  // namespace

void playSharedEffect(const eng::AudioClip* SoundManager::*clip) {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayEffect(sounds->*clip);
}

void vibrateIfAllowed(eng::Engine& engine) {
    if (engine.preferences().getInt("Vibration") == 1) engine.platform().vibrate();
}

void callRatePrompt(eng::Engine& engine, eng::ComponentId owner) {
    engine.platform().countRateEvent("RatePrompt");
    engine.platform().showRatePrompt(owner, {});
}

void loadThroughLoadingMenu(eng::Engine& engine, const std::string& target) {
    nextSceneAfterLoading = target;
    engine.scenes().loadScene("LoadingMenu");
}

}  // namespace game
