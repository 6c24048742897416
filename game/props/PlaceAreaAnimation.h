// A garden pot that wobbles when something is planted in it: every frame, in "OutDoorScene"
// only and on the pots named "PlaceAreaPlant1".."PlaceAreaPlant6",
// "PlaceAreaPlantEmpty1".."PlaceAreaPlantEmpty5" or "BucketFront", it looks at its first child
// (the pot's placement point). An empty point readies the wobble; a filled one shakes the
// point's scale once (1 s) and waits for the pot to be emptied again. A pot without a child
// does nothing.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class PlaceAreaAnimation : public eng::Behaviour {
  public:
    bool stopAnim = false;  // the wobble has played for the current filling

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onUpdate() override;
};

}  // namespace game
