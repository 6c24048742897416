// The per-scene touch dispatcher: turns the first touch into three process-wide events (a press
// began away from the UI, the finger moved, it lifted) and publishes two scene measures.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class MainScript : public eng::Behaviour {
  public:
    using TouchBegin = eng::Event<eng::Vec3>;  // screen position: pixels, z = 0
    using TouchMoved = eng::Event<>;
    using TouchEnded = eng::Event<>;

    static eng::Ref<MainScript> instance;
    bool multiTouch = false;
    eng::Ref<eng::Transform> bgTransform{"bgTransform"};
    static TouchBegin OnMouseDown;
    static TouchMoved OnMouseMoved;
    static TouchEnded OnMouseEnded;
    // Half the height of the background's bounds (world units), from the latest dispatcher.
    static float maxHeightFromCenter;
    int minimumSortingOrderForScene = 0;

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

  private:
    void readTouches();
    void readMouse();
    bool pressIsOnUi() const;

    bool isTouchEnabled = true;
};

}  // namespace game
