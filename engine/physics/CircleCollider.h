// A circle collider: `radius` (local units) around `offset` from the object's origin. The
// world radius scales by the larger of the object's x and y scale, so it stays a circle.
#pragma once

#include "engine/physics/Collider.h"

namespace eng {

class CircleCollider : public Collider {
  public:
    float radius() const { return radius_; }
    void setRadius(float radius);

    Shape2D worldShape() const override;
    void declareFields(FieldVisitor& f) override;

  private:
    float radius_ = 0.5f;
};

}  // namespace eng
