// A touch id paired with the object it touches.
#pragma once

#include "engine/core/Ref.h"

namespace game {

struct TouchLocation {
    int touchId = 0;
    eng::Ref<eng::GameObject> intertableObject{"intertableObject"};

    TouchLocation(int touchId_, eng::GameObject* object) : touchId(touchId_) {
        intertableObject = object;
    }
};

}  // namespace game
