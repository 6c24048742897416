// Asks for a rating once, when its object is first active: the rate prompt's event is counted
// and the prompt shown (it holds the popup lock until answered).
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class Check : public eng::Behaviour {
  protected:
    void onStart() override;
};

}  // namespace game
