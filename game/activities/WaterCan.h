// The watering can. Under a running garden tap it fills (the lower layer to 0.66, then the
// upper one to 0.07); held over a patch its detector (CollisionForWater) tilts it and it pours
// until it runs dry, with a stream and the pouring loop. Let go, it stops pouring 0.5 s later.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routines.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/placement/Interactable.h"

namespace game {

class CollisionForWater;

class WaterCan : public eng::Behaviour {
  public:
    static constexpr float kLowerFull = 0.66f;
    static constexpr float kUpperFull = 0.07f;
    static constexpr float kRate = 0.1f;  // units a second

    eng::Ref<eng::SpriteRenderer> LowerLayer{"LowerLayer"};
    eng::Ref<eng::SpriteRenderer> UpperLayer{"UpperLayer"};
    eng::Ref<eng::GameObject> CanToRotate{"CanToRotate"};
    bool IsFilling = false;
    bool IsEmpty = false;  // pouring
    eng::Ref<eng::ParticleEffect> waterParticles{"waterParticles"};
    const eng::AudioClip* WaterSound = nullptr;
    eng::Ref<CollisionForWater> CFW{"CFW"};

    // Tilts the can (0.5 s), then pours if its detector is still over a patch.
    void WaterPlant();
    // Stops pouring and tilts the can back (0.5 s).
    void StopWatering();

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onStart() override;
    void onDestroy() override;
    void onUpdate() override;

  private:
    void ForTapUp();
    eng::Routine delayForEnd();

    eng::Ref<Interactable> Can{"Can"};
    eng::TweenHandle tilt_;
};

}  // namespace game
