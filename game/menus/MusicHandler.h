// The launch room's sitar loop: while an object named "Sitar" is the first thing on its place (the
// first child of this object), the sitar clip loops on the sound service's owl loop; it stops once
// the place empties.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class MusicHandler : public eng::Behaviour {
  public:
    bool musicCheck = false;

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onUpdate() override;
};

}  // namespace game
