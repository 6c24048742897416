// Shows a screen control only while a stretch of a wide room is in view: the mannequin's
// arrows and buttons appear when the camera looks at the mannequin, not in every corner of
// the room. Each frame `target` is active while the main camera's x lies in [left, right].
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ShowWhileInView : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> target{"target"};
    float left = 0;   // world x
    float right = 0;  // world x

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onUpdate() override;
};

}  // namespace game
