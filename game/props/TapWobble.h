// Furniture that cannot be picked up still answers a touch: a tap plays a short sound (its own
// `sound`, else the scene's tap sound) and gives the object a small squash of its scale that
// settles back to the scale it had. A tap during a wobble restarts it from the resting scale.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class TapWobble : public eng::Behaviour {
  public:
    const eng::AudioClip* sound = nullptr;
    float strength = 0.06f;  // of the resting scale, on x and y
    float duration = 0.35f;

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onStart() override;
    void onDisable() override;
    void onPointerDown() override;

  private:
    eng::Vec3 rest_{1, 1, 1};
    eng::TweenHandle wobble_;
};

}  // namespace game
