// The scene names of the characters/ behaviours.
#include "engine/core/TypeRegistry.h"
#include "game/GameTypes.h"

namespace game {

void registerCharacterTypes(eng::TypeRegistry& registry) {
    (void)registry;
}

}  // namespace game
