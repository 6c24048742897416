// A box collider: a rectangle of `size` (local units) centred at `offset` from the object's
// origin, carried into the world by the object's transform.
#pragma once

#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
  public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    // Sets size and offset to the local box of the object's SpriteRenderer; without a sprite,
    // a 1 x 1 box (the offset is kept).
    void fitToSprite();

    Shape2D worldShape() const override;
    void declareFields(FieldVisitor& f) override;

  protected:
    // A size left at (0, 0) fits the sprite the object shows when the collider is created, so
    // one added at run time wraps what the child sees.
    void onCreate() override;

  private:
    Vec2 size_;
};

}  // namespace eng
