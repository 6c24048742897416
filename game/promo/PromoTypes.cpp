// The scene names of the promo/ behaviours.
#include "engine/core/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/promo/ServerIconAD.h"
#include "game/promo/TSIconAds.h"

namespace game {

void registerPromoTypes(eng::TypeRegistry& registry) {
    registry.add<ServerIconAD>("ServerIconAD");
    registry.add<TSIconAds>("TSIconAds");
}

}  // namespace game
