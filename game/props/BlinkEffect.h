// A blinking sprite: while enabled it turns clear white, waits 0 to 1 s, turns opaque white,
// waits again, and so on. One blink chain runs at a time: enabling starts it, disabling stops
// it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routines.h"

namespace game {

class BlinkEffect : public eng::Behaviour {
  public:
    float time = 0;  // the last random wait

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    eng::Routine chain();

    eng::RoutineId chain_{};
};

}  // namespace game
