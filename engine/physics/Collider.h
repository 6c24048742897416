// Base of the 2D colliders: a shape on the object's xy plane that queries find and contacts
// and pointer presses reach (see Physics).
//
// A collider takes part only while it is enabled, its object is active in the hierarchy and it
// is not being destroyed; otherwise queries, contacts and presses pass it by and its bounds
// are empty. Its world shape follows the object's whole transform: position, rotation about z,
// scale, and a turn about another axis, which narrows it as seen along z.
//
// The shape settings (offset here, size or radius in the subclasses) go through setters so the
// broadphase hears of the change; isTrigger is read at each physics step and may be set freely.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Shape2D.h"

namespace eng {

class Collider : public Component {
  public:
    // A trigger raises trigger enter / stay / exit with whatever it overlaps; two solid
    // colliders raise collision stay. Queries return triggers as well as solids.
    bool isTrigger = false;

    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

    // Enabled, object active in the hierarchy, not being destroyed.
    bool takesPart() const;
    // World box of the shape; zero extents at the object's position while it takes no part.
    Bounds bounds() const;
    // The shape in world space as the transform stands now.
    virtual Shape2D worldShape() const = 0;
    // Whether the world point lies in (or on the edge of) the shape; false while it takes no
    // part.
    bool overlapPoint(Vec2 point) const;

    void declareFields(FieldVisitor& f) override;

  protected:
    // Subclasses call this after a change to their own shape settings.
    void shapeChanged();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onTransformChanged() override;

  private:
    friend class Physics;

    Vec2 offset_;
    int proxy_ = -1;  // its proxy in Physics while it takes part, else -1
    int slot_ = -1;   // and its entry in Physics' leaf arrays
};

}  // namespace eng
