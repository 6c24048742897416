#include "game/menus/CaliingRatePanel.h"

#include "game/menus/RatePrompt.h"

namespace game {

void CaliingRatePanel::onStart() {
    askForRating(*this);
}

}  // namespace game
