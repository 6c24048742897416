// What the bucket's and the pot's detectors share: while the object named `front` (the
// vessel's front) touches the detector under the running kitchen tap, the vessel's water grows
// toward full (a 2.5 s linear tween, started again at every contact step). It never empties.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class WaterTapScript;

class TapWaterFill : public eng::Behaviour {
  public:
    static constexpr double kFillTime = 2.5;

  protected:
    TapWaterFill(std::string_view detector, std::string_view front)
        : detector_(detector), front_(front) {}
    void onStart() override;
    void onCollisionStay(eng::Collider& other) override;
    virtual eng::GameObject& water() = 0;

    eng::Ref<WaterTapScript> _working{"_working"};

  private:
    std::string_view detector_, front_;
};

}  // namespace game
