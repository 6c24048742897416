// Gives the scene's sound service the props' clips it has not been given (the candle sound and
// the fire loop), when first active; clips the room sets itself stay.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"

namespace game {

class PropSounds : public eng::Behaviour {
  public:
    const eng::AudioClip* CandleOn = nullptr;
    const eng::AudioClip* FireSound = nullptr;

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onCreate() override;
};

}  // namespace game
