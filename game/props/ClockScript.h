// A wall clock: each tap plays the tap sound and starts or stops both hands' animators.
// It starts off.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ClockScript : public eng::Behaviour {
  public:
    int countNeedle = 0;  // 1 while running
    eng::Ref<eng::Animator> Needle1{"Needle1"};
    eng::Ref<eng::Animator> Needle2{"Needle2"};

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onPointerDown() override;
};

}  // namespace game
