// The kitchen toaster's toast: a tap sends it down into the slot (0.5 s, bouncing in) and the
// next tap pops it up again (0.5 s, bouncing out), with the tap sound each time. It counts as
// down or up only once its move has ended, so a tap during a move ends that move where it is
// and makes the same move again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class ToasterScript : public eng::Behaviour {
  public:
    int toastCount = 0;  // 0 up, 1 down

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onPointerDown() override;

  private:
    eng::TweenHandle move_;
};

}  // namespace game
