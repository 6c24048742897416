// Makes a character play an instrument animation while a guitar or a baja sits on the point
// that is this object's first child, and sends it back to "Ideal Position" once the point is
// empty again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class PlacingObjectDataEventHandler : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> character{"character"};

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onUpdate() override;

  private:
    // An animator asked for the state it already plays would restart it and freeze on its
    // first pose; the state is entered only when it is not the current one.
    void playState(const char* state);

    bool check = true;  // the idle state has been requested
    bool reportedNoAnimator_ = false;
};

}  // namespace game
