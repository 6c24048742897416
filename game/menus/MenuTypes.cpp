// The scene names of the menus/ behaviours.
#include "engine/core/TypeRegistry.h"
#include "game/GameTypes.h"

namespace game {

void registerMenuTypes(eng::TypeRegistry& registry) {
    (void)registry;
}

}  // namespace game
