#include "game/props/ScaleIcons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

void ScaleIcons::onEnable() {
    eng::Camera* camera = eng::Camera::main(engine());
    if (!camera) {
        log().write("ScaleIcons: " + gameObject().path() + " found no main camera");
        return;
    }
    const float s = camera->orthographicSize * 0.26f;
    transform().setLocalScale({s, s, 1});
    eng::Vec3 p = transform().position();
    p.x = camera->screenToWorldPoint({0, 0, 0}).x;
    transform().setPosition(p);
}

}  // namespace game
