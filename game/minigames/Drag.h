// Makes the dot game's pen follow the finger: added to the pen when play starts. A press on
// the pen's collider takes it, the line of the dot it hangs under follows it, and the release
// puts it back onto that dot. Does nothing while DotGame::PopUpStop is set.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class LineRenderer;
}

namespace game {

class DotGame;

class Drag : public eng::Behaviour {
  public:
    eng::Vec3 screenPoint;  // its z is the depth of the pointer's world point while dragging
    eng::Vec3 offset;       // pen position minus the pointer's world point at the press
    eng::Event<> ActionDownEvent;
    eng::Event<> ActionMoveEvent;
    eng::Event<> ActionUpEvent;
    eng::Ref<DotGame> dotGame{"dotGame"};
    eng::Vec2 pos;  // the pen's local position under its dot when first active

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onStart() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

  private:
    eng::Vec3 pointerWorld(float depth) const;
    // The line of the dot the pen hangs under, or null.
    eng::LineRenderer* hangingLine() const;
};

}  // namespace game
