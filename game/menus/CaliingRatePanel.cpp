#include "game/menus/CaliingRatePanel.h"

#include "engine/Engine.h"

namespace game {

void CaliingRatePanel::onStart() {
    engine().platform().countRateEvent("CaliingRatePanel");
    engine().platform().showRatePrompt(id(), nullptr);
}

}  // namespace game
