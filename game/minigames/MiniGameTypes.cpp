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
#include "game/minigames/ShowWhileInView.h"

namespace game {

void registerMiniGameTypes(eng::TypeRegistry& registry) {
    registry.add<CardsMatch>("CardsMatch")
        .operation("OkBtn", &CardsMatch::OkBtn)
        .operation("ReplayBtn", &CardsMatch::ReplayBtn)
        .operation("BackBtn", &CardsMatch::BackBtn);
    registry.add<CupCakeCardsMAtch>("CupCakeCardsMAtch")
        .operation("OkBtn", &CupCakeCardsMAtch::OkBtn)
        .operation("ReplayBtn", &CupCakeCardsMAtch::ReplayBtn)
        .operation("BackBtn", &CupCakeCardsMAtch::BackBtn);
    registry.add<FlipImage>("FlipImage");
    registry.add<DotGame>("DotGame")
        .operation("OkBtn", &DotGame::OkBtn)
        .operation("ReplayBtn", &DotGame::ReplayBtn)
        .operation("BackBtn", &DotGame::BackBtn);
    registry.add<Collitions>("Collitions");
    registry.add<Drag>("Drag");
    registry.add<MiniGAme3>("MiniGAme3")
        .operation("BedRoomFunction", &MiniGAme3::BedRoomFunction)
        .operation("LucnhFunction", &MiniGAme3::LucnhFunction);
    registry.add<MiniGameDrag3>("MiniGameDrag3");
    registry.add<DressUpScript>("DressUpScript")
        .operation("RightButton", &DressUpScript::RightButton)
        .operation("LeftButton", &DressUpScript::LeftButton)
        .operation("NewRight", &DressUpScript::NewRight)
        .operation("NewLeft", &DressUpScript::NewLeft)
        .operation("KitchenFunction", &DressUpScript::KitchenFunction)
        .operation("MiniGame3Function1", &DressUpScript::MiniGame3Function1)
        .operation("MiniGame3Function2", &DressUpScript::MiniGame3Function2);
    registry.add<LipsChangeScript>("LipsChangeScript");
    registry.add<ShowWhileInView>("ShowWhileInView");
}

}  // namespace game
