// A lipstick of the make-up room. While it is pressed the five characters' lips take touches;
// touching one of them with the lipstick paints those lips in its colour (`changedLips`). The
// lipstick itself is carried by the room's drag and drop, and is named "Lipstick1".."Lipstick4".
//
// Each CharacterNLips is the sprite renderer of the lips object "LipsChangeCharacterNObj",
// which carries the box collider the lipstick switches.
#pragma once

#include <array>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class LipsChangeScript : public eng::Behaviour {
  public:
    eng::Ref<eng::SpriteRenderer> Character1Lips{"Character1Lips"};
    eng::Ref<eng::SpriteRenderer> Character2Lips{"Character2Lips"};
    eng::Ref<eng::SpriteRenderer> Character3Lips{"Character3Lips"};
    eng::Ref<eng::SpriteRenderer> Character4Lips{"Character4Lips"};
    eng::Ref<eng::SpriteRenderer> Character5Lips{"Character5Lips"};
    const eng::Sprite* changedLips = nullptr;

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onPointerDown() override;
    void onPointerUp() override;
    void onTriggerEnter(eng::Collider& other) override;

  private:
    std::array<eng::Ref<eng::SpriteRenderer>*, 5> allLips();
    void setLipsColliders(bool on);
};

}  // namespace game
