// A tap brings every thread of the scene (objects tagged "Thread") to the drag layer, drawn
// over everything, for the rest of the scene. A tagged object without a line is passed over.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class ThreadHandler : public eng::Behaviour {
  protected:
    void onPointerDown() override;
};

}  // namespace game
