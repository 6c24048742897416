#include "frontends/common/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>
#include <utility>

namespace front {

namespace {
void toBytes(eng::Color c, uint8_t (&out)[4]) {
    const float v[4] = {c.r, c.g, c.b, c.a};
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<uint8_t>(std::lround(std::clamp(v[i], 0.0f, 1.0f) * 255.0f));
}

MeshVertex vertex(float x, float y, const uint8_t (&c)[4], float u, float v) {
    return {x, y, {c[0], c[1], c[2], c[3]}, u, v};
}
}  // namespace

eng::Mat4 worldToPixels(const eng::DrawList& list) {
    const float w = static_cast<float>(list.screenWidth), h = static_cast<float>(list.screenHeight);
    const float sx = list.viewHalfSize.x > 0 ? w / (2 * list.viewHalfSize.x) : 0;
    const float sy = list.viewHalfSize.y > 0 ? h / (2 * list.viewHalfSize.y) : 0;
    eng::Mat4 m;
    m.setColumn(0, {sx, 0, 0});
    m.setColumn(1, {0, -sy, 0});
    m.setColumn(2, {0, 0, 0});  // depth plays no part in an orthographic view
    m.setColumn(3, {w / 2 - list.cameraPosition.x * sx, h / 2 + list.cameraPosition.y * sy, 0});
    return m;
}

eng::Mat4 screenToPixels(int screenHeight) {
    eng::Mat4 m;
    m.setColumn(1, {0, -1, 0});
    m.setColumn(3, {0, static_cast<float>(screenHeight), 0});
    return m;
}

void MeshBuilder::addPiece(const MeshVertex (&c)[4]) {
    if (viewW_ > 0 && viewH_ > 0) {
        float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
        for (const MeshVertex& v : c) {
            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        }
        if (x1 < 0 || y1 < 0 || x0 > static_cast<float>(viewW_) || y0 > static_cast<float>(viewH_))
            return;
    }
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), std::begin(c), std::end(c));
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void MeshBuilder::addRect(eng::Vec2 lo, eng::Vec2 hi, eng::Vec2 uvLo, eng::Vec2 uvHi, bool mirrorX,
                          bool mirrorY, const eng::Mat4& toPixels, const uint8_t (&color)[4]) {
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    auto at = [&](float x, float y, float u, float v) {
        const eng::Vec3 p = toPixels.transformPoint({mirrorX ? -x : x, mirrorY ? -y : y, 0});
        return vertex(p.x, p.y, color, u, v);
    };
    // How long the rectangle's sides are on screen decides how finely it is cut.
    int nx = 1, ny = 1;
    if (maxPiece_ > 0) {
        const float sideX = toPixels.transformVector({hi.x - lo.x, 0, 0}).xy().length();
        const float sideY = toPixels.transformVector({0, hi.y - lo.y, 0}).xy().length();
        nx = std::clamp(static_cast<int>(std::ceil(sideX / maxPiece_)), 1, 64);
        ny = std::clamp(static_cast<int>(std::ceil(sideY / maxPiece_)), 1, 64);
    }
    for (int j = 0; j < ny; ++j) {
        const float t0 = static_cast<float>(j) / ny, t1 = static_cast<float>(j + 1) / ny;
        const float y0 = lo.y + (hi.y - lo.y) * t0, y1 = lo.y + (hi.y - lo.y) * t1;
        const float v0 = uvLo.y + (uvHi.y - uvLo.y) * t0, v1 = uvLo.y + (uvHi.y - uvLo.y) * t1;
        for (int i = 0; i < nx; ++i) {
            const float s0 = static_cast<float>(i) / nx, s1 = static_cast<float>(i + 1) / nx;
            const float x0 = lo.x + (hi.x - lo.x) * s0, x1 = lo.x + (hi.x - lo.x) * s1;
            const float u0 = uvLo.x + (uvHi.x - uvLo.x) * s0, u1 = uvLo.x + (uvHi.x - uvLo.x) * s1;
            const MeshVertex corners[4] = {at(x0, y0, u0, v0), at(x1, y0, u1, v0),
                                           at(x1, y1, u1, v1), at(x0, y1, u0, v1)};
            addPiece(corners);
        }
    }
}

void MeshBuilder::addQuad(const eng::DrawQuad& q, const eng::Mat4& view, int textureWidth,
                          int textureHeight) {
    const eng::Mat4 toPixels = view * q.transform;
    uint8_t color[4];
    toBytes(q.color, color);
    // The box before its flips: a flipped quad's local box is already mirrored about the
    // origin, so mirroring it back lets the picture be laid out once and mirrored whole.
    eng::Vec3 lo = q.local.min(), hi = q.local.max();
    if (q.flipX) std::tie(lo.x, hi.x) = std::pair{-hi.x, -lo.x};
    if (q.flipY) std::tie(lo.y, hi.y) = std::pair{-hi.y, -lo.y};

    const eng::Sprite* s = q.sprite;
    const float tw = static_cast<float>(std::max(1, textureWidth));
    const float th = static_cast<float>(std::max(1, textureHeight));
    // Picture coordinates: the sprite's rectangle counts pixels up from the lower-left corner,
    // textures count down from the top.
    eng::Vec2 uvLo{}, uvHi{};
    if (s) {
        uvLo = {s->x / tw, 1 - s->y / th};
        uvHi = {(s->x + s->width) / tw, 1 - (s->y + s->height) / th};
    }

    if (!q.sliced || !s) {
        const float fill = std::clamp(q.fill, 0.0f, 1.0f);
        if (fill <= 0) return;
        const float right = lo.x + (hi.x - lo.x) * fill;
        const float uRight = uvLo.x + (uvHi.x - uvLo.x) * fill;
        addRect({lo.x, lo.y}, {right, hi.y}, uvLo, {uRight, uvHi.y}, q.flipX, q.flipY, toPixels,
                color);
        return;
    }

    // Nine slices: borders (pixels) in local units, shrunk together when they do not fit.
    const float ppu = s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 100;
    float l = s->border[0] / ppu, b = s->border[1] / ppu;
    float r = s->border[2] / ppu, t = s->border[3] / ppu;
    const float w = hi.x - lo.x, h = hi.y - lo.y;
    if (l + r > w && l + r > 0) {
        const float k = w / (l + r);
        l *= k, r *= k;
    }
    if (b + t > h && b + t > 0) {
        const float k = h / (b + t);
        b *= k, t *= k;
    }
    const float xs[4] = {lo.x, lo.x + l, hi.x - r, hi.x};
    const float ys[4] = {lo.y, lo.y + b, hi.y - t, hi.y};
    const float us[4] = {uvLo.x, uvLo.x + s->border[0] / tw, uvHi.x - s->border[2] / tw, uvHi.x};
    const float vs[4] = {uvLo.y, uvLo.y - s->border[1] / th, uvHi.y + s->border[3] / th, uvHi.y};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            addRect({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]},
                    {us[col + 1], vs[row + 1]}, q.flipX, q.flipY, toPixels, color);
}

bool MeshBuilder::addShine(const eng::DrawQuad& q, const eng::Mat4& view, int textureWidth,
                           int textureHeight) {
    if (!q.shine) return false;
    // The band is a quarter of the box wide; shineAt 0 has it just entering at the left, 1
    // just leaving at the right.
    constexpr float kBand = 0.25f;
    const float centre = -kBand / 2 + q.shineAt * (1 + kBand);
    const float a = std::clamp(centre - kBand / 2, 0.0f, 1.0f);
    const float b = std::clamp(centre + kBand / 2, 0.0f, 1.0f);
    if (b <= a || q.shineColor.a <= 0) return false;
    // The picture's own strip there, in the shine's colour (a sliced quad's band is cut from
    // its picture unsliced).
    eng::DrawQuad band = q;
    band.sliced = false;
    band.fill = 1;
    band.color = q.shineColor;
    const eng::Vec3 lo = q.local.min(), hi = q.local.max();
    const float w = hi.x - lo.x;
    band.local = eng::Bounds::fromMinMax({lo.x + w * a, lo.y, lo.z}, {lo.x + w * b, hi.y, hi.z});
    eng::Sprite strip;
    if (q.sprite) {
        strip = *q.sprite;
        const float sa = q.flipX ? 1 - b : a, sb = q.flipX ? 1 - a : b;
        strip.x = q.sprite->x + q.sprite->width * sa;
        strip.width = q.sprite->width * (sb - sa);
        band.sprite = &strip;
    }
    addQuad(band, view, textureWidth, textureHeight);
    return true;
}

void MeshBuilder::addLine(const eng::DrawLine& line, const eng::Mat4& view) {
    if (line.points.size() < 2) return;
    std::vector<eng::Vec2> p;
    p.reserve(line.points.size());
    for (const eng::Vec3& w : line.points) p.push_back(view.transformPoint(w).xy());
    float total = 0;
    for (size_t i = 1; i < p.size(); ++i) total += (p[i] - p[i - 1]).length();
    const float half = line.width * std::abs(view.m[0][0]) / 2;
    if (total <= 0 || half <= 0) return;

    float along = 0;
    for (size_t i = 1; i < p.size(); ++i) {
        const eng::Vec2 a = p[i - 1], b = p[i];
        const float len = (b - a).length();
        if (len <= 0) continue;
        const eng::Vec2 dir = (b - a) * (1 / len);
        const eng::Vec2 n{-dir.y * half, dir.x * half};
        // Square ends half the width long close the gaps where segments meet at an angle.
        const eng::Vec2 a2 = a - dir * half, b2 = b + dir * half;
        uint8_t ca[4], cb[4];
        toBytes(eng::Color::lerp(line.startColor, line.endColor, along / total), ca);
        along += len;
        toBytes(eng::Color::lerp(line.startColor, line.endColor, along / total), cb);
        const int base = static_cast<int>(vertices_.size());
        vertices_.push_back(vertex(a2.x + n.x, a2.y + n.y, ca, 0, 0));
        vertices_.push_back(vertex(b2.x + n.x, b2.y + n.y, cb, 0, 0));
        vertices_.push_back(vertex(b2.x - n.x, b2.y - n.y, cb, 0, 0));
        vertices_.push_back(vertex(a2.x - n.x, a2.y - n.y, ca, 0, 0));
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
}

}  // namespace front
