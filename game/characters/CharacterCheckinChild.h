// A spot (a bed, a bath) that freezes the character placed in it: while its first child is a
// character, that character's animator is off, so it keeps the pose it had.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class CharacterCheckinChild : public eng::Behaviour {
  protected:
    void onUpdate() override;
};

}  // namespace game
