// Small value types for positions, rotations, colours and boxes. All plain data, all inline.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2, Vec2) = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vec3 operator*(float s, Vec3 a) { return a * s; }
    friend Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    Vec3& operator+=(Vec3 b) { return *this = *this + b; }
    Vec3& operator-=(Vec3 b) { return *this = *this - b; }
    friend bool operator==(Vec3, Vec3) = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec2 xy() const { return {x, y}; }
    static Vec3 scaled(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    static Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

inline float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Maps any angle in degrees into [0, 360).
inline float normalizeDegrees(float deg) {
    float a = std::fmod(deg, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 360.0f - 1e-4f) a = 0;  // rounding just below a full turn reads as 0
    return a;
}

// Unit quaternion. Euler angles are degrees applied about z, then x, then y.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static Quat identity() { return {}; }
    static Quat axisAngle(Vec3 axis, float deg) {
        float h = deg * kDegToRad * 0.5f, s = std::sin(h);
        return {axis.x * s, axis.y * s, axis.z * s, std::cos(h)};
    }
    static Quat euler(Vec3 deg) {
        return axisAngle({0, 1, 0}, deg.y) * axisAngle({1, 0, 0}, deg.x) *
               axisAngle({0, 0, 1}, deg.z);
    }
    friend Quat operator*(Quat a, Quat b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
                a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend Vec3 operator*(Quat q, Vec3 v) {
        Vec3 u{q.x, q.y, q.z};
        Vec3 t = cross(u, v) * 2.0f;
        return v + t * q.w + cross(u, t);
    }
    Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const {
        float n = std::sqrt(x * x + y * y + z * z + w * w);
        if (n == 0) return {};
        return {x / n, y / n, z / n, w / n};
    }
    // Euler degrees, each in [0, 360).
    Vec3 eulerAngles() const {
        // Rotation matrix entries of R = Ry * Rx * Rz.
        float m12 = 2 * (y * z - w * x);
        float sx = std::clamp(-m12, -1.0f, 1.0f);
        float ax = std::asin(sx), ay, az;
        if (std::abs(sx) < 0.99999f) {
            float m02 = 2 * (x * z + w * y), m22 = 1 - 2 * (x * x + y * y);
            float m10 = 2 * (x * y + w * z), m11 = 1 - 2 * (x * x + z * z);
            ay = std::atan2(m02, m22);
            az = std::atan2(m10, m11);
        } else {
            float m20 = 2 * (x * z - w * y), m00 = 1 - 2 * (y * y + z * z);
            ay = std::atan2(-m20, m00);
            az = 0;
        }
        return {normalizeDegrees(ax * kRadToDeg), normalizeDegrees(ay * kRadToDeg),
                normalizeDegrees(az * kRadToDeg)};
    }
    // Spherical interpolation along the shorter arc.
    // `t` is clamped to 0..1: past either end it gives that end, never a turn beyond it.
    static Quat slerp(Quat a, Quat b, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
        if (d < 0) {
            b = {-b.x, -b.y, -b.z, -b.w};
            d = -d;
        }
        if (d > 0.9995f) {
            Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                   a.w + (b.w - a.w) * t};
            return r.normalized();
        }
        float th = std::acos(d), s = std::sin(th);
        float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
        return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color, Color) = default;
    static Color lerp(Color p, Color q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t,
                p.a + (q.a - p.a) * t};
    }
};

// Axis-aligned box by centre and half extents, in world units.
struct Bounds {
    Vec3 center, extents;
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }
    static Bounds fromMinMax(Vec3 lo, Vec3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
    bool contains2D(Vec2 p) const {
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x &&
               p.y >= center.y - extents.y && p.y <= center.y + extents.y;
    }
    bool intersects2D(const Bounds& o) const {
        return std::abs(center.x - o.center.x) <= extents.x + o.extents.x &&
               std::abs(center.y - o.center.y) <= extents.y + o.extents.y;
    }
    void encapsulate(const Bounds& o) {
        Vec3 lo{std::min(min().x, o.min().x), std::min(min().y, o.min().y),
                std::min(min().z, o.min().z)};
        Vec3 hi{std::max(max().x, o.max().x), std::max(max().y, o.max().y),
                std::max(max().z, o.max().z)};
        *this = fromMinMax(lo, hi);
    }
};

// Affine 4x4 matrix, column-major (m[col][row]).
struct Mat4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Mat4 trs(Vec3 t, Quat q, Vec3 s) {
        Mat4 r;
        Vec3 cx = q * Vec3{1, 0, 0}, cy = q * Vec3{0, 1, 0}, cz = q * Vec3{0, 0, 1};
        r.setColumn(0, cx * s.x);
        r.setColumn(1, cy * s.y);
        r.setColumn(2, cz * s.z);
        r.m[3][0] = t.x, r.m[3][1] = t.y, r.m[3][2] = t.z;
        return r;
    }
    void setColumn(int c, Vec3 v) { m[c][0] = v.x, m[c][1] = v.y, m[c][2] = v.z; }
    Vec3 column(int c) const { return {m[c][0], m[c][1], m[c][2]}; }
    Vec3 translation() const { return column(3); }
    Vec3 transformPoint(Vec3 p) const {
        return column(0) * p.x + column(1) * p.y + column(2) * p.z + column(3);
    }
    Vec3 transformVector(Vec3 v) const {
        return column(0) * v.x + column(1) * v.y + column(2) * v.z;
    }
    friend Mat4 operator*(const Mat4& a, const Mat4& b) {
        Mat4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += a.m[k][row] * b.m[c][k];
                r.m[c][row] = s;
            }
        return r;
    }
    // Inverse of an affine matrix; a singular linear part (zero scale) yields zeros there.
    Mat4 inverseAffine() const {
        Vec3 a = column(0), b = column(1), c = column(2);
        Vec3 r0 = cross(b, c), r1 = cross(c, a), r2 = cross(a, b);
        float det = dot(a, r0);
        Mat4 inv;
        if (std::abs(det) < 1e-12f) {
            inv.setColumn(0, {}), inv.setColumn(1, {}), inv.setColumn(2, {});
            return inv;
        }
        float id = 1.0f / det;
        // Rows of the inverse are r0, r1, r2 scaled.
        for (int col = 0; col < 3; ++col) {
            inv.m[col][0] = (&r0.x)[col] * id;
            inv.m[col][1] = (&r1.x)[col] * id;
            inv.m[col][2] = (&r2.x)[col] * id;
        }
        Vec3 t = inv.transformVector(translation());
        inv.m[3][0] = -t.x, inv.m[3][1] = -t.y, inv.m[3][2] = -t.z;
        return inv;
    }
};

// World box of a local box's xy rectangle (at the box's lowest z) carried through `m`.
inline Bounds transformBounds(const Mat4& m, const Bounds& local) {
    Vec3 lo = local.min(), hi = local.max();
    const Vec3 corners[4] = {
        {lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}};
    Vec3 wlo = m.transformPoint(corners[0]), whi = wlo;
    for (const Vec3& c : corners) {
        Vec3 w = m.transformPoint(c);
        wlo = {std::min(wlo.x, w.x), std::min(wlo.y, w.y), std::min(wlo.z, w.z)};
        whi = {std::max(whi.x, w.x), std::max(whi.y, w.y), std::max(whi.z, w.z)};
    }
    return Bounds::fromMinMax(wlo, whi);
}

// Sums of sorting orders and other small integers that a scene may set near the int limits:
// held at the limit instead of overflowing (which C++ leaves undefined).
inline int addSaturated(long long a, long long b) {
    const long long sum = a + b;  // two ints never overflow a long long
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

}  // namespace eng
