// What every mini-game asks of the rest of the game: a shared sound of the scene's sound
// service, a buzz when the player has vibration on, the rate prompt, and leaving through the
// loading scene.
#pragma once

#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Ids.h"

namespace eng {
class Engine;
}

namespace game {

class SoundManager;

// Plays one of the sound service's clips (`&SoundManager::ThingTapSound`) on its effect source.
// A scene without a sound service, or a clip it does not set, plays nothing.
void playSharedEffect(const eng::AudioClip* SoundManager::*clip);

// Vibrates the device when the persisted "Vibration" preference is 1.
void vibrateIfAllowed(eng::Engine& engine);

// Counts one custom event for the rate prompt, then shows it, on behalf of `owner`.
void callRatePrompt(eng::Engine& engine, eng::ComponentId owner);

// Stores `target` as the loading scene's next scene and loads "LoadingMenu".
void loadThroughLoadingMenu(eng::Engine& engine, const std::string& target);

}  // namespace game
