// Layout of UI elements on a canvas, in reference pixels (see Canvas.h).
//
// A UiRect places its object's rectangle inside its parent's: the anchors are fractions of the
// parent's rectangle (anchorMin == anchorMax pins to a point, apart they stretch), sizeDelta
// is the size beyond what the anchors span, pivot is the point of the rectangle (fractions of
// its own size) that sits at anchoredPosition from the anchors' reference point. The object's
// transform adds to that: its local position (x, y) is an offset in reference pixels, and its
// local scale scales the rectangle, and everything below it, about the pivot, so a popup
// tweened from scale 0 grows from its pivot. Rotation is not used.
//
// An object under a canvas without a UiRect fills its parent's rectangle. The canvas itself
// is the whole screen, whatever its own UiRect says.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Canvas;
class Transform;
class UiRect;

// A rectangle on the screen, in pixels from the lower-left corner.
struct ScreenRect {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    // Edges included; a rectangle without area contains nothing.
    bool contains(Vec2 p) const {
        return max.x > min.x && max.y > min.y && p.x >= min.x && p.x <= max.x && p.y >= min.y &&
               p.y <= max.y;
    }
};

// How one element's local space maps to the screen: screen = origin + scale * local, with
// local units being reference pixels measured from the element's pivot.
struct UiSpace {
    Vec2 origin;            // screen pixels of the local origin (the pivot)
    Vec2 scale{1, 1};       // screen pixels per local unit (negative under a mirroring scale)
    Vec2 rectMin, rectMax;  // the element's rectangle in local units

    Vec2 toScreen(Vec2 local) const {
        return {origin.x + scale.x * local.x, origin.y + scale.y * local.y};
    }
    ScreenRect screenRect() const;
    // The space of a child laid out by `rect` (null: filling this rectangle) moved and scaled
    // by its transform `t`.
    UiSpace child(const UiRect* rect, const Transform& t) const;
    // The whole screen in the canvas's reference pixels.
    static UiSpace ofCanvas(const Canvas& canvas);
    // The space of any object under a canvas, through its parents; nothing outside a canvas.
    static std::optional<UiSpace> of(const GameObject& object);
};

class UiRect : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;     // reference pixels
    Vec2 sizeDelta{100, 100};  // reference pixels

    // The rectangle on the screen now; empty (at the origin) outside a canvas.
    ScreenRect screenRect() const;

    void declareFields(FieldVisitor& f) override;
};

}  // namespace eng
