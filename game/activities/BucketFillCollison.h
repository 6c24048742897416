// The bucket's filling under the kitchen tap: the detector "BucketWaterCheck" and the bucket's
// front "BucketFront".
#pragma once

#include "game/activities/TapWaterFill.h"

namespace game {

class BucketFillCollison : public TapWaterFill {
  public:
    static constexpr const char* kDetector = "BucketWaterCheck";

    BucketFillCollison() : TapWaterFill(kDetector, "BucketFront") {}
    eng::Ref<eng::GameObject> BasketWater{"BasketWater"};

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    eng::GameObject& water() override { return *BasketWater; }
};

}  // namespace game
