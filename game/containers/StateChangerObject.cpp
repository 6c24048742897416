#include "game/containers/StateChangerObject.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "game/core/CameraController.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"

namespace game {

namespace {

constexpr float kOwnSourceVolume = 0.3f;

}  // namespace

void StateChangerObject::declareFields(eng::FieldVisitor& f) {
    f("isSpriteBased", isSpriteBased);
    f("arrayOfSpritesToChangeWith", arrayOfSpritesToChangeWith);
    f("arrayOfAnimatioinClips", arrayOfAnimatioinClips);
    f("tappingSound", tappingSound);
    f("isLopping", isLopping);
    f("touchCount", touchCount);
}

void StateChangerObject::onStart() {
    mySpriteRenderer = gameObject().getComponent<eng::SpriteRenderer>();
    myAnimator = gameObject().getComponent<eng::Animator>();
    myAudio = gameObject().getComponent<eng::AudioSource>();
    if (!myAudio) myAudio = eng::AudioSource::addSilent(gameObject(), true, kOwnSourceVolume);
    started_ = true;
}

int StateChangerObject::entries() const {
    return static_cast<int>(isSpriteBased ? arrayOfSpritesToChangeWith.size()
                                          : arrayOfAnimatioinClips.size());
}

void StateChangerObject::show(int i) {
    if (isSpriteBased)
        mySpriteRenderer->sprite = arrayOfSpritesToChangeWith[i];
    else if (const eng::AnimationClip* clip = arrayOfAnimatioinClips[i])
        myAnimator->play(clip->name);
}

void StateChangerObject::onEnable() {
    if (!started_ || !isFirstTime) return;
    if (isPlaying) {
        myAudio->clip = tappingSound;
        if (tappingSound) myAudio->play();
    } else {
        myAudio->stop();
    }
    const int n = entries();
    if (n == 0) return;
    int last = touchCount - 1;
    if (last < 0) last = n - 1;
    show(last < n ? last : n - 1);
}

void StateChangerObject::onPointerDown() {
    const GameManager& gm = GameManager::Instance();
    if (gm.ForUI || gm.ForMiniGame) return;
    CameraController::stop = true;
    if (tappingSound && !isLopping) {
        if (SoundManager::instance) SoundManager::instance->PlayEffect(tappingSound);
    } else if (isPlaying) {
        myAudio->stop();
        isPlaying = false;
    } else {
        myAudio->clip = tappingSound;
        if (tappingSound) myAudio->play();  // without a clip the loop is on but silent
        isPlaying = true;
    }
    isFirstTime = true;
    // An empty list has no look to change.
    const int n = entries();
    if (n == 0) return;
    int i = touchCount;
    if (i >= n || i < 0) i = 0;
    show(i);
    touchCount = i + 1;
}

void StateChangerObject::onPointerUp() {
    const GameManager& gm = GameManager::Instance();
    if (gm.ForUI || gm.ForMiniGame) return;
    CameraController::stop = false;
}

}  // namespace game
