// The music room's mirror: each tap plays the tap sound and switches the shine on its picture
// on or off (it starts off). Its buttons lead to other rooms through the loading menu.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class Mirror : public eng::Behaviour {
  public:
    int countMirror = 0;                         // 1 while the shine is on
    eng::Ref<eng::SpriteRenderer> stop{"stop"};  // the picture that shines

    void BedRoomFunction();
    void KItchenFunction();
    void MiniGame4Function();

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onPointerDown() override;
};

}  // namespace game
