// Moves its object under the main camera when it is created, keeping its local position, so
// a scene piece can hang something on the view (the character bar) without owning the camera.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class CameraChild : public eng::Behaviour {
  protected:
    void onCreate() override;
};

}  // namespace game
