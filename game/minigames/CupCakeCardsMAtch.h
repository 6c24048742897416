// The kitchen's memory game: CardsMatch with cupcakes and sweets, a rate prompt as the start
// box comes up, a longer pause before the win popup, and the way back to the kitchen.
#pragma once

#include "game/minigames/CardsMatch.h"

namespace game {

class CupCakeCardsMAtch : public CardsMatch {
  public:
    CupCakeCardsMAtch();
};

}  // namespace game
