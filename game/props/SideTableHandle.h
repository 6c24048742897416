// A side table's drawer handle: each tap plays the tap sound and starts or stops its animator.
// It starts off.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class SideTableHandle : public eng::Behaviour {
  public:
    int count = 0;  // 1 while running
    eng::Ref<eng::Animator> Handle{"Handle"};

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onPointerDown() override;
};

}  // namespace game
