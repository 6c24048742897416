#include "game/menus/RatePrompt.h"

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "game/core/GameManager.h"

namespace game {

void askForRating(eng::Behaviour& caller) {
    eng::PlatformServices& platform = caller.engine().platform();
    // No owner: the lock must be released even if the asking scene is gone by the answer.
    platform.setUiLockHandler({}, [](bool locked) { GameManager::Instance().ForUI = locked; });
    platform.countRateEvent(kRateEvent);
    platform.showRatePrompt({}, nullptr);
}

}  // namespace game
