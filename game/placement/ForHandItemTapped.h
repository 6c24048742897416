// A tap area on a held item that hands a different object to the item dragger: when the
// pointer goes down inside its own box collider's bounds, `ObjectToSwitch` is lifted out of
// whatever holds it to the finger, on the drag layer, and becomes the dragged object; the
// dragger's moves carry it and its release drops it. Does nothing while a popup or mini-game
// owns the input. A press it takes is never also a pick-up of the held item (the dragger asks
// takesPress first), whatever the order of the two in the scene.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"

namespace game {

class Interactable;

class ForHandItemTapped : public eng::Behaviour {
  public:
    eng::Ref<Interactable> MyParent{"MyParent"};  // the held item; kept for the scene
    eng::Ref<Interactable> ObjectToSwitch{"ObjectToSwitch"};

    // The press at `world` (z = 0) lands in its tap area and the input is not owned by a popup
    // or mini-game: it will hand ObjectToSwitch over.
    bool takesPress(eng::Vec3 world) const;

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    eng::Ref<eng::BoxCollider> myCollider{"myCollider"};
    bool isTapped = false;  // a tap of this handler is in progress
};

}  // namespace game
