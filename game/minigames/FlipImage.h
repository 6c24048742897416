// A card picture that keeps turning over and back about its vertical axis, 10° a step every
// 0.01 s: the face shows from the moment it stands edge-on (90°) on the way over, the back
// from 90° on the way back.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class FlipImage : public eng::Behaviour {
  public:
    eng::Ref<eng::SpriteRenderer> rend{"rend"};
    const eng::Sprite* faceSprite = nullptr;
    const eng::Sprite* backSprite = nullptr;
    bool coroutineAllowed = true;
    bool facedUp = false;

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onStart() override;

  private:
    eng::Routine turn();
};

}  // namespace game
