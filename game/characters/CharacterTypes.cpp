// The scene names of the characters/ behaviours.
#include "engine/core/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/characters/CameraChild.h"
#include "game/characters/CharacterBarController.h"
#include "game/characters/CharacterCheckinChild.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/ClothAttacherObjects.h"
#include "game/characters/EyesOnOFF.h"
#include "game/characters/StopCharacterAnimation.h"

namespace game {

void registerCharacterTypes(eng::TypeRegistry& registry) {
    registry.add<CharacterManager>("CharacterManager");
    registry.add<CharacterBarController>("CharacterBarController");
    registry.add<ClothAttacherObjects>("ClothAttacherObjects");
    registry.add<EyesOnOFF>("EyesOnOFF");
    registry.add<CharacterCheckinChild>("CharacterCheckinChild");
    registry.add<StopCharacterAnimation>("StopCharacterAnimation");
    registry.add<CameraChild>("CameraChild");
}

}  // namespace game
