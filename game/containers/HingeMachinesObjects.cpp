#include "game/containers/HingeMachinesObjects.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/render/Camera.h"
#include "game/core/CameraController.h"
#include "game/core/GameManager.h"

namespace game {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kTurnRate = 10;  // of the remaining angle, per second

}  // namespace

void HingeMachinesObjects::declareFields(eng::FieldVisitor& f) {
    f("IK_CCD", IK_CCD);
    f("focusPoint", focusPoint);
}

void HingeMachinesObjects::onPointerDown() {
    if (GameManager::Instance().ForUI) return;
    CameraController::stop = true;
    offset = transform().position() - IK_CCD->position();
}

void HingeMachinesObjects::onPointerDrag() {
    if (GameManager::Instance().ForUI) return;
    const eng::Vec3 pointer = engine().input().pointerPosition();
    curScreenPoint = {pointer.x, pointer.y, 0};
    eng::Camera* camera = eng::Camera::main(engine());
    if (!camera) return;
    const eng::Vec3 w = camera->screenToWorldPoint(curScreenPoint);
    eng::Transform& target = *IK_CCD;
    curPosition = w - offset;
    // The screen point comes back at the camera's depth; the target stays at its own.
    curPosition.z = target.position().z;
    target.setPosition(curPosition);
    if (!focusPoint) return;
    const eng::Vec3 own = transform().position();
    const eng::Vec3 focus = focusPoint->position();
    const float a = std::atan2(focus.y - own.y, focus.x - own.x) * kDegreesPerRadian;
    const eng::Quat wanted = eng::Quat::euler({0, 0, a});
    const float t = std::min(1.0f, static_cast<float>(time().deltaTime) * kTurnRate);
    transform().setRotation(eng::Quat::slerp(transform().rotation(), wanted, t));
}

void HingeMachinesObjects::onPointerUp() {
    if (!GameManager::Instance().ForUI) CameraController::stop = false;
}

}  // namespace game
