#include "engine/physics/Shape2D.h"

#include <cmath>

namespace eng {

namespace {

float dot2(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
float cross2(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Squared distance from p to the segment a-b.
float segmentDistanceSq(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a, ap = p - a;
    float len = dot2(ab, ab);
    float t = len > 0 ? std::clamp(dot2(ap, ab) / len, 0.0f, 1.0f) : 0;
    Vec2 d = ap - ab * t;
    return dot2(d, d);
}

// A box's extent along `axis`.
inline void projectBox(const Shape2D& s, Vec2 axis, float& lo, float& hi) {
    lo = hi = dot2(s.corner[0], axis);
    for (int i = 1; i < 4; ++i) {
        float d = dot2(s.corner[i], axis);
        lo = std::min(lo, d), hi = std::max(hi, d);
    }
}

inline bool separatedAlong(const Shape2D& a, const Shape2D& b, Vec2 axis) {
    float alo, ahi, blo, bhi;
    projectBox(a, axis, alo, ahi);
    projectBox(b, axis, blo, bhi);
    return ahi < blo || bhi < alo;
}

// Separating axes: the edge normals of both boxes.
bool boxesOverlap(const Shape2D& a, const Shape2D& b) {
    for (int i = 0; i < 4; ++i)
        if (separatedAlong(a, b, a.normal[i])) return false;
    for (int i = 0; i < 4; ++i)
        if (separatedAlong(a, b, b.normal[i])) return false;
    return true;
}

bool boxCircleOverlap(const Shape2D& box, const Shape2D& c) {
    if (box.contains(c.centre)) return true;
    const float r2 = c.radius * c.radius;
    for (int i = 0; i < 4; ++i)
        if (segmentDistanceSq(c.centre, box.corner[i], box.corner[(i + 1) % 4]) <= r2) return true;
    return false;
}

}  // namespace

Shape2D Shape2D::circle(Vec2 centre, float radius) {
    Shape2D s;
    s.kind = Kind::Circle;
    s.centre = centre;
    s.radius = std::abs(radius);
    return s;
}

Shape2D Shape2D::box(const Vec2 (&corners)[4]) {
    Shape2D s;
    s.kind = Kind::Box;
    // A mirrored transform lists the corners clockwise; the tests want them counter-clockwise.
    float area2 = cross2(corners[1] - corners[0], corners[2] - corners[0]) +
                  cross2(corners[2] - corners[0], corners[3] - corners[0]);
    for (int i = 0; i < 4; ++i) s.corner[i] = area2 >= 0 ? corners[i] : corners[3 - i];
    s.centre = (s.corner[0] + s.corner[2]) * 0.5f;
    for (int i = 0; i < 4; ++i) {
        Vec2 e = s.corner[(i + 1) % 4] - s.corner[i];
        float len = e.length();
        s.normal[i] = len > 0 ? Vec2{e.y / len, -e.x / len} : Vec2{};
    }
    return s;
}

Aabb Shape2D::aabb() const {
    if (kind == Kind::Circle)
        return {{centre.x - radius, centre.y - radius}, {centre.x + radius, centre.y + radius}};
    Aabb b{corner[0], corner[0]};
    for (int i = 1; i < 4; ++i) b = Aabb::combine(b, {corner[i], corner[i]});
    return b;
}

bool Shape2D::contains(Vec2 p) const {
    if (kind == Kind::Circle) {
        Vec2 d = p - centre;
        return dot2(d, d) <= radius * radius;
    }
    for (int i = 0; i < 4; ++i)
        if (dot2(normal[i], p - corner[i]) > 0) return false;
    return true;
}

bool overlap(const Shape2D& a, const Shape2D& b) {
    using K = Shape2D::Kind;
    if (a.kind == K::Circle && b.kind == K::Circle) {
        Vec2 d = a.centre - b.centre;
        float r = a.radius + b.radius;
        return dot2(d, d) <= r * r;
    }
    if (a.kind == K::Box && b.kind == K::Box) return boxesOverlap(a, b);
    return a.kind == K::Box ? boxCircleOverlap(a, b) : boxCircleOverlap(b, a);
}

bool raycast(const Shape2D& s, Vec2 origin, Vec2 dir, float maxDistance, ShapeHit& hit) {
    if (s.contains(origin)) {
        hit = {0, origin, {-dir.x, -dir.y}};
        return true;
    }
    if (s.kind == Shape2D::Kind::Circle) {
        Vec2 m = origin - s.centre;
        float b = dot2(m, dir), c = dot2(m, m) - s.radius * s.radius;
        float disc = b * b - c;
        if (b > 0 || disc < 0) return false;  // heading away, or passing by
        float t = -b - std::sqrt(disc);
        if (t > maxDistance) return false;
        t = std::max(t, 0.0f);
        Vec2 p = origin + dir * t, n = p - s.centre;
        float len = n.length();
        hit = {t, p, len > 0 ? n * (1 / len) : Vec2{-dir.x, -dir.y}};
        return true;
    }
    // Clip the ray against each edge's half-plane; the entering edge gives the normal.
    float lower = 0, upper = maxDistance;
    int entered = -1;
    for (int i = 0; i < 4; ++i) {
        float num = dot2(s.normal[i], s.corner[i] - origin);
        float den = dot2(s.normal[i], dir);
        if (den == 0) {
            if (num < 0) return false;  // parallel to this edge and outside it
        } else if (den < 0 && num < lower * den) {
            lower = num / den;
            entered = i;
        } else if (den > 0 && num < upper * den) {
            upper = num / den;
        }
        if (upper < lower) return false;
    }
    if (entered < 0) return false;  // outside (contains() said so) yet never entered: rounding
    hit = {lower, origin + dir * lower, s.normal[entered]};
    return true;
}

}  // namespace eng
