// Pins its object to the left edge of the view, sized with the camera: whenever enabled its
// local scale becomes (s, s, 1) with s = the main camera's orthographic size x 0.26, and its
// world x the x of the screen's lower-left corner (its y and z stay).
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class ScaleIcons : public eng::Behaviour {
  protected:
    void onEnable() override;
};

}  // namespace game
