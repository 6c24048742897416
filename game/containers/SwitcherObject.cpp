#include "game/containers/SwitcherObject.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/core/CameraController.h"
#include "game/core/GameManager.h"
#include "game/placement/ItemMover.h"

namespace game {

namespace {

constexpr float kOwnSourceVolume = 0.3f;

}  // namespace

void SwitcherObject::declareFields(eng::FieldVisitor& f) {
    f("isParticleSystemBased", isParticleSystemBased);
    f("arrayOfToTurnOn", arrayOfToTurnOn);
    f("isAlreadyOn", isAlreadyOn);
    f("arrayOfParticleSystems", arrayOfParticleSystems);
    f("isParticleLoopBased", isParticleLoopBased);
    f("tappingSound", tappingSound);
    f("audioSourceObject", audioSourceObject);
    f("touchCount", touchCount);
}

void SwitcherObject::onStart() {
    if (isAlreadyOn) touchCount = false;
    audioSourceObject = gameObject().getComponent<eng::AudioSource>();
    if (auto* box = gameObject().getComponent<eng::BoxCollider>()) box->isTrigger = true;
    if (!audioSourceObject)
        audioSourceObject = eng::AudioSource::addSilent(gameObject(), true, kOwnSourceVolume);
    started_ = true;
}

void SwitcherObject::onEnable() {
    // Coming back, the prop takes up the state its taps left it in.
    if (!started_ || !isTapped) return;
    if (touchCount) {
        stopSound();
        for (const auto& effect : arrayOfParticleSystems) effect->stop();
    } else {
        audioSourceObject->play();
        for (const auto& effect : arrayOfParticleSystems) effect->play();
    }
}

void SwitcherObject::onUpdate() {
    const eng::Input& input = engine().input();
    if (input.pointerWentDown()) {
        eng::Camera* camera = eng::Camera::main(engine());
        if (camera) {
            const eng::Vec3 w = camera->screenToWorldPoint(input.pointerPosition());
            Tapped({w.x, w.y, 0});
        }
    }
    if (input.pointerWentUp()) Up();
}

void SwitcherObject::Tapped(eng::Vec3 loc) {
    const GameManager& gm = GameManager::Instance();
    if (gm.ForUI || gm.ForMiniGame || ItemMover::selectedItem) return;
    auto* box = gameObject().getComponent<eng::BoxCollider>();
    if (!box || !box->bounds().contains2D(loc.xy())) return;
    CameraController::stop = true;
    const bool wasOn = !touchCount;
    switchIt();
    // A one-shot particle prop switched from off stays off, and counts as untouched when it
    // is enabled again.
    if (!isParticleSystemBased || isParticleLoopBased || wasOn) isTapped = true;
}

void SwitcherObject::CustomCallFromOthers() {
    switchIt();
}

void SwitcherObject::switchIt() {
    if (isParticleSystemBased)
        switchParticles();
    else
        switchObjects();
}

void SwitcherObject::stopSound() {
    eng::AudioSource& source = *audioSourceObject;
    source.stop();
    source.clip = nullptr;
}

void SwitcherObject::switchObjects() {
    eng::AudioSource& source = *audioSourceObject;
    if (isParticleLoopBased) {
        if (touchCount) {
            source.clip = tappingSound;
            source.play();
        } else {
            stopSound();
        }
    } else if (engine().preferences().getInt("Music") == 1) {
        source.playOneShot(tappingSound);
    }
    for (const auto& object : arrayOfToTurnOn) object->setActive(!object->activeSelf());
    touchCount = !touchCount;
}

void SwitcherObject::switchParticles() {
    eng::AudioSource& source = *audioSourceObject;
    if (!touchCount) {
        stopSound();
        for (const auto& effect : arrayOfParticleSystems) effect->stop();
        touchCount = true;
        return;
    }
    source.clip = tappingSound;
    source.play();
    for (const auto& effect : arrayOfParticleSystems) {
        if (!isParticleLoopBased) effect->stop(false);  // a replay starts a fresh run
        effect->play();
    }
    if (isParticleLoopBased) {
        touchCount = false;
        return;
    }
    // One shot: the sound ends with the effect, or with the clip when there is no effect
    // (the source loops, so nothing else would ever end it).
    float timer = 0;
    if (!arrayOfParticleSystems.empty())
        timer = arrayOfParticleSystems.front()->duration;
    else if (tappingSound)
        timer = tappingSound->length;
    startRoutine(TurnOffSoundAfterTime(timer));
}

eng::Routine SwitcherObject::TurnOffSoundAfterTime(float timer) {
    co_await eng::wait(timer);
    stopSound();
}

void SwitcherObject::Up() {
    const GameManager& gm = GameManager::Instance();
    if (gm.ForUI || gm.ForMiniGame) return;
    CameraController::stop = false;
}

}  // namespace game
