// Keeps an animated figure still until it is tapped: its animator is off from the start, and
// each press on its collider switches it on and restarts its current state from the beginning.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class StopCharacterAnimation : public eng::Behaviour {
  protected:
    void onStart() override;
    void onPointerDown() override;
};

}  // namespace game
