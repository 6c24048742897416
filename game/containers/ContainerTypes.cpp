// The scene names of the containers/ behaviours.
#include "engine/core/TypeRegistry.h"
#include "game/GameTypes.h"

namespace game {

void registerContainerTypes(eng::TypeRegistry& registry) {
    (void)registry;
}

}  // namespace game
