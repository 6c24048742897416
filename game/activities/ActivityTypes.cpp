// The scene names of the activities/ behaviours.
#include "engine/core/TypeRegistry.h"
#include "game/GameTypes.h"

namespace game {

void registerActivityTypes(eng::TypeRegistry& registry) {
    (void)registry;
}

}  // namespace game
