// Blinks a pair of eyes: the eyes picture is hidden for a second, shown for a second, and so
// on. Each step schedules the next as a delayed call, which (unlike a timed routine) goes on
// when the character's object is switched off and on again, as the character bar does.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class EyesOnOFF : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> EYes{"EYes"};

    // One blink step; schedules the next one a second later.
    void EyesOnAndOFf();

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onStart() override;

  private:
    void scheduleNext();
    bool check = false;  // hidden now; shown at the next step
};

}  // namespace game
