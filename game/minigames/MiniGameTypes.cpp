// The scene names of the minigames/ behaviours.
#include "engine/core/TypeRegistry.h"
#include "game/GameTypes.h"

namespace game {

void registerMiniGameTypes(eng::TypeRegistry& registry) {
    (void)registry;
}

}  // namespace game
