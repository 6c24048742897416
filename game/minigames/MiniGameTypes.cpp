// The scene names of the minigames/ behaviours.
#include "engine/core/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/minigames/CardsMatch.h"
#include "game/minigames/Collitions.h"
#include "game/minigames/CupCakeCardsMAtch.h"
#include "game/minigames/DotGame.h"
#include "game/minigames/Drag.h"
#include "game/minigames/DressUpScript.h"
#include "game/minigames/FlipImage.h"
#include "game/minigames/LipsChangeScript.h"
#include "game/minigames/MiniGAme3.h"
#include "game/minigames/MiniGameDrag3.h"

namespace game {

void registerMiniGameTypes(eng::TypeRegistry& registry) {
    registry.add<CardsMatch>("CardsMatch");
    registry.add<CupCakeCardsMAtch>("CupCakeCardsMAtch");
    registry.add<FlipImage>("FlipImage");
    registry.add<DotGame>("DotGame");
    registry.add<Collitions>("Collitions");
    registry.add<Drag>("Drag");
    registry.add<MiniGAme3>("MiniGAme3");
    registry.add<MiniGameDrag3>("MiniGameDrag3");
    registry.add<DressUpScript>("DressUpScript");
    registry.add<LipsChangeScript>("LipsChangeScript");
}

}  // namespace game
