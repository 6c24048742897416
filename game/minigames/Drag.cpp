#include "game/minigames/Drag.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/minigames/DotGame.h"

namespace game {

void Drag::declareFields(eng::FieldVisitor& f) {
    f("screenPoint", screenPoint);
    f("offset", offset);
    f("dotGame", dotGame);
    f("pos", pos);
}

void Drag::onStart() {
    dotGame = DotGame::instance.get();
    const eng::Vec3 local = transform().localPosition();
    pos = {local.x, local.y};
}

eng::Vec3 Drag::pointerWorld(float depth) const {
    eng::Vec3 screen = engine().input().pointerPosition();
    screen.z = depth;
    eng::Camera* camera = eng::Camera::main(engine());
    return camera ? camera->screenToWorldPoint(screen) : screen;
}

eng::LineRenderer* Drag::hangingLine() const {
    eng::Transform* dot = transform().parent();
    return dot ? dot->gameObject().getComponent<eng::LineRenderer>() : nullptr;
}

void Drag::onPointerDown() {
    if (DotGame::PopUpStop) return;
    offset = transform().position() - pointerWorld(-1);
    ActionDownEvent();
}

void Drag::onPointerDrag() {
    if (DotGame::PopUpStop) return;
    const eng::Vec3 point = pointerWorld(screenPoint.z);
    transform().setPosition({point.x + offset.x, point.y + offset.y, 0});
    if (eng::LineRenderer* line = hangingLine()) setLinePoint(*line, 1, transform().position());
    ActionMoveEvent();
}

void Drag::onPointerUp() {
    if (DotGame::PopUpStop) return;
    engine().platform().setPointerVisible(true);
    transform().setLocalPosition({pos.x, pos.y, 0});
    if (eng::LineRenderer* line = hangingLine()) setLinePoint(*line, 1, transform().position());
    ActionUpEvent();
}

}  // namespace game
