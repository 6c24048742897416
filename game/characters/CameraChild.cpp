#include "game/characters/CameraChild.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace game {

void CameraChild::onCreate() {
    eng::Camera* camera = eng::Camera::main(engine());
    if (!camera) {
        log().write("CameraChild: no main camera for " + gameObject().path());
        return;
    }
    transform().setParent(&camera->transform(), false);
}

}  // namespace game
