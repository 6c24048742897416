#include "game/menus/BgSoundController.h"

#include "engine/Engine.h"

namespace game {

eng::Ref<BgSoundController> BgSoundController::instance{"BgSoundController.instance"};

void BgSoundController::onCreate() {
    BgSoundController* kept = instance.get();
    if (kept && &kept->gameObject() != &gameObject() && !kept->isDestroying()) {
        engine().destroy(gameObject());
        return;
    }
    instance = this;
    gameObject().keepAcrossScenes();
}

}  // namespace game
