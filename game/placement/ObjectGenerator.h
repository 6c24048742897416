// A tappable source of objects. Each press on its own collider hands out the next object of a
// fixed pool of scene objects: the object is shown, made draggable and either put at
// `instantiationPoint` to settle on whatever area or ground lies there, or (with
// `isObjectPickWhenClick`) put under the finger and picked up by the item dragger on the same
// press. With `isGenerateInfinite` the pool starts again at its first object, taking it from
// wherever it lies; without it, a used-up pool hands out the generator's own children (from
// the second on) until fewer than two remain. No copies are made.
//
// Presses do nothing while a popup owns the input or an object is being dragged. An accepted
// press holds the camera until it is released. Pool objects destroyed since are passed over; a
// hand-out ends any move still running on the object (it is a new drop), and the pool objects'
// start state is recorded when the generator starts, where the scene put them.
#pragma once

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectGenerator : public eng::Behaviour {
  public:
    // The pool, in hand-out order; each carries an Interactable.
    std::vector<eng::Ref<eng::GameObject>> arrayOfObjectsHolding;
    bool isObjectToHideAutoAtStart = false;
    int currentIndexToActive = 0;  // the next pool object to hand out
    eng::Ref<eng::Transform> instantiationPoint{"instantiationPoint"};
    bool isGenerateInfinite = true;
    bool isObjectPickWhenClick = false;
    const eng::AudioClip* tappingSound = nullptr;

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onStart() override;
    void onPointerDown() override;
    void onPointerUp() override;

  private:
    // A used-up pool without wrapping: the generator's second child, dropped at the point.
    void handOutSecondChild();
    // The pool object at `index` is still there (not destroyed).
    bool poolObjectLeft(int index) const;
};

}  // namespace game
