// The pen's contacts with the dots of the dot-tracing game (see DotGame): each dot reached
// counts once, draws the segment from the dot before, and takes the pen; coming back to the
// first dot after the last wins.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class DotGame;

class Collitions : public eng::Behaviour {
  public:
    eng::Ref<DotGame> dotGame{"dotGame"};

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onStart() override;
    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
