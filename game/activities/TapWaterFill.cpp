#include "game/activities/TapWaterFill.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Easing.h"
#include "game/activities/WaterTapScript.h"

namespace game {

void TapWaterFill::onStart() {
    log().write("in Start");
    _working = WaterTapScript::inScene(engine());
}

void TapWaterFill::onCollisionStay(eng::Collider& other) {
    if (gameObject().name() != detector_ || other.gameObject().name() != front_) return;
    log().write("in collision");
    if (!_working->isRunning()) return;
    log().write("in collision condition");
    tweens().scaleTo(water().transform(), {1, 1, 1}, kFillTime).setEase(eng::Ease::Linear);
}

}  // namespace game
