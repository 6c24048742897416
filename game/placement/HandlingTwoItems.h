// One of a pair of items that is handed to a holder together and goes home together: while
// handed its box collider is on; sending either item back brings both to their start places
// (0.8 s, linear) under their first parent, and makes that parent draggable again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"

namespace game {

class HandlingTwoItems : public eng::Behaviour {
  public:
    bool isHanded = false;  // currently given to a holder
    eng::Ref<HandlingTwoItems> MySecondBrother{"MySecondBrother"};

    // Given to a holder: its collider takes presses.
    void SetInHands();
    // Both items home, and their first parent draggable again.
    void BackToInitial();
    // This item home; called by the partner's BackToInitial.
    void CallFromBrother();
    // The order of its own sprite renderer (0 without one).
    int GetHighestSortingOrder() const;

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onStart() override;

  private:
    // Off duty, back under the first parent, gliding to the start position.
    void goHome();

    eng::Ref<eng::BoxCollider> myCollider{"myCollider"};
    eng::Vec3 initialPos;
    eng::Ref<eng::Transform> initialParent{"initialParent"};
};

}  // namespace game
