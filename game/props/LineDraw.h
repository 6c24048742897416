// A straight line between two scene objects: vertex 0 of `line` is put at `StartingPoint` once,
// when first active; vertex 1 follows `EndingPoint` every frame.
#pragma once

#include "engine/Behaviour.h"
#include "engine/LineRenderer.h"
#include "engine/Ref.h"

namespace game {

class LineDraw : public eng::Behaviour {
  public:
    eng::Ref<eng::LineRenderer> line{"line"};
    eng::Ref<eng::GameObject> StartingPoint{"StartingPoint"};
    eng::Ref<eng::GameObject> EndingPoint{"EndingPoint"};

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace game
