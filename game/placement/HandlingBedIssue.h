// Lets a bed's own box collider yield while its point is occupied: the collider is switched off
// on the first frame step after the point `myChild` receives a child, and on again on the
// first one after it is empty.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class HandlingBedIssue : public eng::Behaviour {
  public:
    eng::Ref<eng::Transform> myChild{"myChild"};  // the point whose occupancy is watched

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    bool hasChild = false;
};

}  // namespace game
