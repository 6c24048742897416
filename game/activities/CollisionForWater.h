// The watering can's pouring detector: entering a patch asks the can to water it; while the
// can pours over the patch the flower grows; leaving the patch stops the can. Passing over
// other colliders meanwhile changes nothing.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class WaterCan;

class CollisionForWater : public eng::Behaviour {
  public:
    bool isTriggered = false;
    eng::Ref<WaterCan> WC{"WC"};

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerStay(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;
};

}  // namespace game
