// A dancing coloured light: while enabled it takes a random colour of its list, then a new one
// every 0.5 to 1 s. One colour chain runs at a time: enabling starts it, disabling stops it.
// An empty list leaves the light as it is.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routines.h"

namespace game {

class DacingLights : public eng::Behaviour {
  public:
    std::vector<eng::Color> ColorToChange;

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    void pickColour();
    eng::Routine chain();

    eng::RoutineId chain_{};
};

}  // namespace game
