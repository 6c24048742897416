#include "game/menus/OpenAppDemoScript.h"

#include "engine/Engine.h"

namespace game {

void OpenAppDemoScript::onStart() {
    engine().platform().loadAppOpenAdvert();
}

void OpenAppDemoScript::ShowOpenAppAd() {
    if (engine().platform().appOpenAdvertLoaded()) engine().platform().showAppOpenAdvert();
}

}  // namespace game
