// A garden planter or flower bed: a tap plays the tap sound, and the beds named "PillarsPlanter",
// "PillarsPlanter1", "StairVase1", "StairVase2", "FlowerBed" and "Front" also puff their
// flower particles.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEffect.h"

namespace game {

class FlowersParticle : public eng::Behaviour {
  public:
    eng::Ref<eng::ParticleEffect> _particlePlay{"_particlePlay"};

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onPointerDown() override;
};

}  // namespace game
