// A straight line between two scene objects: vertex 0 of `line` is put at `StartingPoint` once,
// when first active; vertex 1 follows `EndingPoint` every frame.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"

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
