// Base of the UI elements that draw on a canvas (Image, Text): a colour, and whether the
// pointer can land on them. The event system hits only active, enabled graphics whose
// raycastTarget is set.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Graphic : public Component {
  public:
    Color color;
    bool raycastTarget = true;
};

}  // namespace eng
