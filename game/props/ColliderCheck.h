// Scene data only: an open and a closed picture kept with an object for others to read.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"

namespace game {

class ColliderCheck : public eng::Behaviour {
  public:
    const eng::Sprite* CloseName = nullptr;
    const eng::Sprite* OpenNmae = nullptr;

    void declareFields(eng::FieldVisitor& f) override;
};

}  // namespace game
