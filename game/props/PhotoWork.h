// A framed photo: a tap plays the tap sound and swells the picture to 1.1 (1 s) and back (0.5 s).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class PhotoWork : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> photo{"photo"};

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onPointerDown() override;
};

}  // namespace game
