// A seed bag. Let go on a dug patch it tips over, seeds trickle out for 2 s, it stands up
// again and the patch takes the flower picture `numberOfBag`; the second dig's area opens.
// Let go anywhere else it is draggable again after 0.5 s.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routines.h"
#include "game/placement/Interactable.h"

namespace game {

class SeedBag : public eng::Behaviour {
  public:
    int numberOfBag = 0;

    bool isWorking() const { return working_; }

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onStart() override;
    void onDestroy() override;

  private:
    void OnActionEnd();
    eng::Routine StartSeeding();
    void pourSeeds();
    void finish();

    eng::Ref<Interactable> Bag{"Bag"};
    eng::Ref<eng::GameObject> Mud{"Mud"};
    bool working_ = false;
};

}  // namespace game
