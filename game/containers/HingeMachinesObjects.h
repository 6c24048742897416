// A jointed arm's handle (a crane's hook, a desk lamp's head) that the child drags: the drag
// moves the arm's target point `IK_CCD` with the finger, keeping the offset the press began
// with and the target's own depth, and the handle turns smoothly to face `focusPoint` when one
// is set (a fraction 10 x frame time of the remaining angle per frame, at most all of it).
// How the arm's parts follow the target is the scene's business.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class HingeMachinesObjects : public eng::Behaviour {
  public:
    eng::Ref<eng::Transform> IK_CCD{"IK_CCD"};
    eng::Ref<eng::Transform> focusPoint{"focusPoint"};  // optional

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

  private:
    eng::Vec3 offset;
    eng::Vec3 curScreenPoint;
    eng::Vec3 curPosition;
};

}  // namespace game
