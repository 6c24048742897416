#include "game/characters/CameraChild.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace game {

void CameraChild::onCreate() {
    // Cameras are not live yet while a scene's objects are created: look for the tag itself.
    eng::Camera* camera = nullptr;
    for (eng::GameObject* o : engine().findAllWithTag("MainCamera"))
        if (!camera) camera = o->getComponent<eng::Camera>();
    if (!camera) {
        log().write("CameraChild: no main camera for " + gameObject().path());
        return;
    }
    transform().setParent(&camera->transform(), false);
}

}  // namespace game
