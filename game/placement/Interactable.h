// The base behaviour of every object a child can drag: its record of itself (start state,
// sounds, areas it may be placed on), its pick-up and release events, the drawing-order
// queries the dragger needs, and its own looping placement sound. Characters, garments and
// thread-attached objects derive from it and override its virtual operations.
#pragma once

#include <vector>

#include "engine/Animator.h"
#include "engine/Assets.h"
#include "engine/AudioSource.h"
#include "engine/Behaviour.h"
#include "engine/Collider.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"

namespace game {

class Interactable : public eng::Behaviour {
  public:
    using OnTocuhStart = eng::Event<>;
    using OnTocuhEnded = eng::Event<>;

    std::vector<eng::Ref<eng::Collider>> arrayOfAreasToCollideWith;
    bool isAllowToDrag = true;
    bool isCheckDownwards = true;
    bool isAlreadyOnGround = false;
    bool isAllowToChangeAnimation = true;
    const eng::AnimationClip* animationToTrigger = nullptr;
    bool isAllowToResetAnimationOnTouch = true;
    const eng::AudioClip* tappingSound = nullptr;
    std::vector<const eng::AudioClip*> arrayOfObjectPlacedSounds;
    bool isLoopType = false;
    float ClipVolume = 0.5f;
    eng::Ref<eng::AudioSource> myAudioSource{"myAudioSource"};
    eng::Vec3 originalScale{1, 1, 1};
    eng::Vec3 originalPosition;
    eng::Quat originalRotation;
    bool ChildOfPAO = false;
    bool HasTwoChilds = false;
    bool setMySpriteOnReset = false;
    eng::Ref<eng::GameObject> lastInteractedWithObject{"lastInteractedWithObject"};
    bool deleteOnReset = false;
    OnTocuhStart OnTouchDown;
    OnTocuhEnded OnTouchEnded;
    eng::Ref<eng::GameObject> ObjectToTurnOnTap{"ObjectToTurnOnTap"};

    // The drop logic, run when the object is let go.
    virtual void InteractedWith();
    // The fall to the nearest ground.
    virtual void DetectNearestGround(bool onGround);

    void StartAction();
    void EndAction();

    // Smallest and largest order among the object's renderers (its own and all descendants',
    // inactive ones included); 0 without renderers.
    int GetLowesetSortingOrder() const;
    int GetHighestSortingOrder() const;
    // The order that decides which object is on top under a finger: the first renderer's,
    // raised by any visible renderer (alpha above 0) of a part that is not itself draggable.
    // Without renderers the lowest int, so such an object is never on top.
    int GetHighestSortingOrderTapping() const;

    void PlayLoopSound();
    void StopLoopSound();

    // The object's renderers: its own first, then its descendants', inactive ones included.
    std::vector<eng::SpriteRenderer*> renderers() const;

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onCreate() override;
    void onStart() override;

    eng::Ref<eng::Transform> initParent{"initParent"};
    int initSortingOrder = 0;
    bool initAllowToDrag = true;
    bool initChildOfPAO = false;
    const eng::Sprite* initSprite = nullptr;

  private:
    float screenHeightFromCenter = 0;
    float boundsArea = 0.25f;
};

}  // namespace game
