#include "game/minigames/CupCakeCardsMAtch.h"

namespace game {

namespace {
const CardGameRules kKitchenRules{"minigames/Plant", false, 3.5, "MiniGame2FlipCard",
                                  "KItchenScene"};
}

CupCakeCardsMAtch::CupCakeCardsMAtch() : CardsMatch(kKitchenRules) {}

}  // namespace game
