#include "frontends/web/WebMesh.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace front::web {

namespace {
void toBytes(eng::Color c, uint8_t (&out)[4]) {
    const float v[4] = {c.r, c.g, c.b, c.a};
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<uint8_t>(std::lround(std::clamp(v[i], 0.0f, 1.0f) * 255.0f));
}
}  // namespace

eng::Mat4 worldToCanvas(const eng::DrawList& list) {
    const float w = static_cast<float>(list.screenWidth), h = static_cast<float>(list.screenHeight);
    const float sx = list.viewHalfSize.x > 0 ? w / (2 * list.viewHalfSize.x) : 0;
    const float sy = list.viewHalfSize.y > 0 ? h / (2 * list.viewHalfSize.y) : 0;
    eng::Mat4 m;
    m.setColumn(0, {sx, 0, 0});
    m.setColumn(1, {0, -sy, 0});
    m.setColumn(2, {0, 0, 0});
    m.setColumn(3, {w / 2 - list.cameraPosition.x * sx, h / 2 + list.cameraPosition.y * sy, 0});
    return m;
}

eng::Mat4 screenToCanvas(int screenHeight) {
    eng::Mat4 m;
    m.setColumn(1, {0, -1, 0});
    m.setColumn(3, {0, static_cast<float>(screenHeight), 0});
    return m;
}

void WebMesh::addCorners(const WebVertex (&c)[4]) {
    const auto base = static_cast<uint16_t>(vertices_.size());
    vertices_.insert(vertices_.end(), std::begin(c), std::end(c));
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(static_cast<uint16_t>(base + i));
}

void WebMesh::addRect(eng::Vec2 lo, eng::Vec2 hi, eng::Vec2 uvLo, eng::Vec2 uvHi, bool mirrorX,
                      bool mirrorY, const eng::Mat4& toCanvas, const uint8_t (&c)[4]) {
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    auto at = [&](float x, float y, float u, float v) {
        const eng::Vec3 p = toCanvas.transformPoint({mirrorX ? -x : x, mirrorY ? -y : y, 0});
        return WebVertex{p.x, p.y, u, v, {c[0], c[1], c[2], c[3]}};
    };
    const WebVertex corners[4] = {at(lo.x, lo.y, uvLo.x, uvLo.y), at(hi.x, lo.y, uvHi.x, uvLo.y),
                                  at(hi.x, hi.y, uvHi.x, uvHi.y), at(lo.x, hi.y, uvLo.x, uvHi.y)};
    addCorners(corners);
}

void WebMesh::addQuad(const eng::DrawQuad& q, const eng::Mat4& view, int textureWidth,
                      int textureHeight) {
    const eng::Mat4 toCanvas = view * q.transform;
    uint8_t color[4];
    toBytes(q.color, color);
    // A flipped quad's box is already mirrored about the origin: mirror it back, lay the
    // picture out once and mirror the whole.
    eng::Vec3 lo = q.local.min(), hi = q.local.max();
    if (q.flipX) std::tie(lo.x, hi.x) = std::pair{-hi.x, -lo.x};
    if (q.flipY) std::tie(lo.y, hi.y) = std::pair{-hi.y, -lo.y};

    const eng::Sprite* s = q.sprite;
    const float tw = static_cast<float>(std::max(1, textureWidth));
    const float th = static_cast<float>(std::max(1, textureHeight));
    // The sprite's rectangle counts pixels up from the lower-left; textures count down.
    eng::Vec2 uvLo{}, uvHi{};
    if (s) {
        uvLo = {s->x / tw, 1 - s->y / th};
        uvHi = {(s->x + s->width) / tw, 1 - (s->y + s->height) / th};
    }
    if (!q.sliced || !s) {
        const float fill = std::clamp(q.fill, 0.0f, 1.0f);
        if (fill <= 0) return;
        addRect({lo.x, lo.y}, {lo.x + (hi.x - lo.x) * fill, hi.y}, uvLo,
                {uvLo.x + (uvHi.x - uvLo.x) * fill, uvHi.y}, q.flipX, q.flipY, toCanvas, color);
        return;
    }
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
                    {us[col + 1], vs[row + 1]}, q.flipX, q.flipY, toCanvas, color);
}

void WebMesh::addLine(const eng::DrawLine& line, const eng::Mat4& view) {
    if (line.points.size() < 2) return;
    std::vector<eng::Vec2> p;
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
        const eng::Vec2 a2 = a - dir * half, b2 = b + dir * half;  // square ends close joints
        uint8_t ca[4], cb[4];
        toBytes(eng::Color::lerp(line.startColor, line.endColor, along / total), ca);
        along += len;
        toBytes(eng::Color::lerp(line.startColor, line.endColor, along / total), cb);
        const WebVertex c[4] = {{a2.x + n.x, a2.y + n.y, 0, 0, {ca[0], ca[1], ca[2], ca[3]}},
                                {b2.x + n.x, b2.y + n.y, 0, 0, {cb[0], cb[1], cb[2], cb[3]}},
                                {b2.x - n.x, b2.y - n.y, 0, 0, {cb[0], cb[1], cb[2], cb[3]}},
                                {a2.x - n.x, a2.y - n.y, 0, 0, {ca[0], ca[1], ca[2], ca[3]}}};
        addCorners(c);
    }
}

}  // namespace front::web
