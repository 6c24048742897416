#include "game/minigames/ShowWhileInView.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/render/Camera.h"

namespace game {

void ShowWhileInView::declareFields(eng::FieldVisitor& f) {
    f("target", target);
    f("left", left);
    f("right", right);
}

void ShowWhileInView::onUpdate() {
    eng::Camera* camera = eng::Camera::main(engine());
    if (!camera) return;
    const float x = camera->transform().position().x;
    const bool inView = x >= left && x <= right;
    if (target->activeSelf() != inView) target->setActive(inView);
}

}  // namespace game
