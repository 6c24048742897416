// The pot's filling under the kitchen tap: the detector "PortWaterCheck" and the pot's front
// "POrtFront".
#pragma once

#include "game/activities/TapWaterFill.h"

namespace game {

class PortFillCollision : public TapWaterFill {
  public:
    static constexpr const char* kDetector = "PortWaterCheck";

    PortFillCollision() : TapWaterFill(kDetector, "POrtFront") {}
    eng::Ref<eng::GameObject> PorttWater{"PorttWater"};

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    eng::GameObject& water() override { return *PorttWater; }
};

}  // namespace game
