// The scene names of the props/ behaviours.
#include "engine/core/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/props/LineDraw.h"
#include "game/props/ThreadRenderer.h"

namespace game {

void registerPropTypes(eng::TypeRegistry& registry) {
    registry.add<ThreadRenderer>("ThreadRenderer");
    registry.add<LineDraw>("LineDraw");
}

}  // namespace game
