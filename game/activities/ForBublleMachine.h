// The bubble machine: a bottle tagged "Blue", "Red", "Purple" or "Green" touching it gives its
// bubbles that colour; anything else changes nothing.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEffect.h"

namespace game {

class ForBublleMachine : public eng::Behaviour {
  public:
    eng::Ref<eng::ParticleEffect> myBubbles{"myBubbles"};
    eng::Color BlueColor, RedColor, PurpleColor, GreenColor;

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
