#include "game/props/Check.h"

#include "game/menus/RatePrompt.h"

namespace game {

void Check::onStart() {
    askForRating(*this);
}

}  // namespace game
