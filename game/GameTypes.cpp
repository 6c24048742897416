#include "game/GameTypes.h"

#include "engine/EngineTypes.h"
#include "engine/TypeRegistry.h"
#include "game/core/CameraController.h"
#include "game/core/MainScript.h"
#include "game/core/SoundManager.h"

namespace game {

void registerGameTypes() {
    eng::registerEngineTypes();
    eng::TypeRegistry& r = eng::TypeRegistry::global();
    r.add<MainScript>("MainScript");
    r.add<CameraController>("CameraController");
    r.add<SoundManager>("SoundManager");
}

}  // namespace game
