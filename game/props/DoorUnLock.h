// A door that shows the way on to the corridor exactly while its picture is the unlocked one.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class DoorUnLock : public eng::Behaviour {
  public:
    const eng::Sprite* unLOckDoor = nullptr;
    eng::Ref<eng::GameObject> nextForCooridoor{"nextForCooridoor"};

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onUpdate() override;
};

}  // namespace game
