// Gives a draggable object a little life while it is held: at pick-up it tilts to
// `rotationAngle` (world z, degrees) over 0.5 s, plays its grains and starts its sound on the
// scene's shared loop source; at release it tilts back to its first angle over 0.2 s and stops
// both. It listens to the Interactable on its own object while enabled.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/Tween.h"

namespace game {

class InteractableEventHandler : public eng::Behaviour {
  public:
    float rotationAngle = 0;
    eng::Ref<eng::ParticleEffect> grainPS{"grainPS"};  // optional
    const eng::AudioClip* soundToPlay = nullptr;       // optional

    void StartEffect();
    void EndEffect();

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

  private:
    // Turns the object to z degrees, ending any tilt still under way first.
    void tiltTo(float z, double seconds);

    float initialAngle = 0;
    eng::TweenHandle tilt_;
};

}  // namespace game
