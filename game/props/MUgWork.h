// The kitchen's coffee pot over a mug: a tap tips the pot to 25 degrees (0.7 s), pours while
// the coffee in the mug grows to full size (0.8 s) and sets the pot upright again (1 s), its
// needle animator running while it pours. A tap while this runs ends the running step where
// it is, callbacks and all, and begins again from the pot's current pose. The coffee keeps its
// size afterwards. Its buttons lead to other rooms through the loading menu.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class MUgWork : public eng::Behaviour {
  public:
    int countMug = 0;
    eng::Ref<eng::ParticleEffect> CoffeParticle{"CoffeParticle"};
    eng::Ref<eng::GameObject> Coffe{"Coffe"};
    eng::Ref<eng::Animator> needleAnim{"needleAnim"};

    void BedRoomFunction();
    void LaunchFunction();
    void MiniGame4Function();

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onPointerDown() override;

  private:
    void pour();
    void tipBack();

    eng::TweenHandle step_;  // the running step of the sequence
};

}  // namespace game
