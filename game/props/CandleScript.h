// Candle stands and the fireplace, told apart by the name of their object: "CandleStand1" and
// "CandleStand2" light and put out their flame on alternate taps, "Ralling" and "OnOFBtn" (the
// fireplace) also start and stop the fire loop, "OnBtn" and "OffBtn" only light or only put
// out. Any other name does nothing. The candle sound plays both ways.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEffect.h"

namespace game {

class CandleScript : public eng::Behaviour {
  public:
    int count1 = 0;  // the first stand is lit
    int count2 = 0;  // the second stand is lit
    int count3 = 0;  // the fireplace burns
    eng::Ref<eng::ParticleEffect> fire{"fire"};

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onPointerDown() override;

  private:
    void toggleStand(int& count);
};

}  // namespace game
