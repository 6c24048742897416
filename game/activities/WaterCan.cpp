#include "game/activities/WaterCan.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "game/activities/CollisionForWater.h"
#include "game/core/SoundManager.h"

namespace game {

namespace {

constexpr double kTiltTime = 0.5;
constexpr double kEndDelay = 0.5;

float clamped(float h) {
    return std::clamp(h, 0.0f, 1.0f);
}

}  // namespace

void WaterCan::declareFields(eng::FieldVisitor& f) {
    f("LowerLayer", LowerLayer);
    f("UpperLayer", UpperLayer);
    f("CanToRotate", CanToRotate);
    f("IsFilling", IsFilling);
    f("IsEmpty", IsEmpty);
    f("waterParticles", waterParticles);
    f("WaterSound", WaterSound);
    f("CFW", CFW);
}

void WaterCan::onStart() {
    IsFilling = false;
    IsEmpty = false;
    Can = gameObject().getComponent<Interactable>();
    Can->OnTouchEnded += Interactable::OnTocuhEnded::bind(this, &WaterCan::ForTapUp);
}

void WaterCan::onDestroy() {
    if (Can) Can->OnTouchEnded -= Interactable::OnTocuhEnded::bind(this, &WaterCan::ForTapUp);
}

void WaterCan::onUpdate() {
    const float step = static_cast<float>(time().deltaTime) * kRate;
    if (IsFilling) {
        eng::SpriteRenderer& lower = *LowerLayer;
        eng::SpriteRenderer& upper = *UpperLayer;
        if (upper.size.y < kUpperFull) {
            if (lower.size.y < kLowerFull)
                lower.size.y = clamped(lower.size.y + step);
            else
                upper.size.y = clamped(upper.size.y + step);
        }
        if (upper.size.y >= kUpperFull) IsFilling = false;
    }
    if (IsEmpty) {
        eng::SpriteRenderer& lower = *LowerLayer;
        eng::SpriteRenderer& upper = *UpperLayer;
        if (lower.size.y > 0) {
            if (upper.size.y > 0)
                upper.size.y = clamped(upper.size.y - step);
            else
                lower.size.y = clamped(lower.size.y - step);
        }
        if (lower.size.y <= 0) {
            IsEmpty = false;
            waterParticles->stop(false);
            if (SoundManager::instance) SoundManager::instance->StopLoop();
        }
    }
}

void WaterCan::WaterPlant() {
    tilt_.kill();
    eng::Ref<WaterCan> self(this);
    tilt_ = tweens().rotateTo(CanToRotate->transform(), {0, 0, 45}, kTiltTime).onComplete([self] {
        if (!self || !self->CFW || !self->CFW->isTriggered) return;
        self->IsEmpty = true;
        if (self->waterParticles) self->waterParticles->play();
        if (SoundManager::instance) SoundManager::instance->PlayLoop(self->WaterSound);
    });
}

void WaterCan::StopWatering() {
    IsEmpty = false;
    waterParticles->stop(false);
    if (SoundManager::instance) SoundManager::instance->StopLoop();
    tilt_.kill();
    tilt_ = tweens().rotateTo(CanToRotate->transform(), {0, 0, 0}, kTiltTime);
}

void WaterCan::ForTapUp() {
    startRoutine(delayForEnd());
}

eng::Routine WaterCan::delayForEnd() {
    co_await eng::wait(kEndDelay);
    StopWatering();
}

}  // namespace game
