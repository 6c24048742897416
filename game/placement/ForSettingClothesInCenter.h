// Keeps its first child centred on it: every frame that child's local position is set to the
// origin, so a garment dropped onto it snaps to its centre on the next frame.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class ForSettingClothesInCenter : public eng::Behaviour {
  protected:
    void onUpdate() override;
};

}  // namespace game
