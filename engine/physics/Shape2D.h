// A collider's shape in world space, flattened onto the xy plane, and the exact tests the
// queries and contacts run after the broadphase.
//
// A box is any affine image of a rectangle (rotation about z, scale, and a turn about another
// axis that narrows it), so it is stored as a convex quad: four corners counter-clockwise and
// the outward unit normal of each edge (zero for an edge that collapsed to a point). A circle
// is a centre and a radius. Touching counts as overlapping throughout.
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/AabbTree.h"

namespace eng {

struct Shape2D {
    enum class Kind : unsigned char { Box, Circle };
    Kind kind = Kind::Circle;
    Vec2 centre;
    float radius = 0;           // circle
    Vec2 corner[4], normal[4];  // box: corner[i] -> corner[i + 1] is edge i

    static Shape2D circle(Vec2 centre, float radius);
    // The box with these world corners, in order around it (either way round).
    static Shape2D box(const Vec2 (&corners)[4]);

    Aabb aabb() const;
    bool contains(Vec2 p) const;
};

bool overlap(const Shape2D& a, const Shape2D& b);

// Where the ray origin + t * dir (dir of unit length), t in [0, maxDistance], first meets the
// shape. A ray starting inside meets it at t = 0 with the normal facing back along the ray.
struct ShapeHit {
    float distance = 0;
    Vec2 point, normal;
};
bool raycast(const Shape2D& s, Vec2 origin, Vec2 dir, float maxDistance, ShapeHit& hit);

}  // namespace eng
