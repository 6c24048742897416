// The scene names of the promo/ behaviours.
#include "engine/core/TypeRegistry.h"
#include "game/GameTypes.h"

namespace game {

void registerPromoTypes(eng::TypeRegistry& registry) {
    (void)registry;
}

}  // namespace game
