#include "engine/render/DrawListBuilder.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

namespace {
// A sort key packs layer (8 bits), order (32 bits, biased to sort as unsigned) and the item's
// place in scene order (24 bits), so one integer sort gives the drawing order.
constexpr int kSequenceBits = 24;
constexpr uint64_t kSequenceMask = (uint64_t{1} << kSequenceBits) - 1;

uint64_t sortKey(int layer, int order, size_t sequence) {
    const uint64_t l = static_cast<uint64_t>(std::clamp(layer, 0, 255));
    const uint64_t o = static_cast<uint32_t>(order) ^ 0x80000000u;
    const uint64_t s = std::min<uint64_t>(sequence, kSequenceMask);
    return l << 56 | o << kSequenceBits | s;
}

class Builder {
  public:
    Builder(DrawList& list, double unscaledTime) : list_(list), unscaledTime_(unscaledTime) {}

    void sprite(const SpriteRenderer& r) {
        DrawQuad& q = list_.quads.emplace_back();
        q.sprite = r.sprite;
        q.transform = r.transform().localToWorld();
        q.local = r.localBounds();
        q.color = r.color;
        q.flipX = r.flipX;
        q.flipY = r.flipY;
        q.sliced = r.drawMode == DrawMode::Sliced;
        q.sortingLayer = r.sortingLayer();
        q.sortingOrder = r.sortingOrder;
        if (r.shine) {
            q.shine = true;
            q.shineAt = r.shinePhase(unscaledTime_);
            q.shineColor = r.shineColor;
        }
        add(DrawItem::Kind::Quad, list_.quads.size() - 1, q.sortingLayer, q.sortingOrder);
    }

    void line(const LineRenderer& r) {
        if (r.points.size() < 2) return;
        // Reuse the line slots of earlier frames so their point vectors keep their capacity.
        if (lines_ == list_.lines.size()) list_.lines.emplace_back();
        DrawLine& l = list_.lines[lines_++];
        l.points.clear();
        for (size_t i = 0; i < r.points.size(); ++i) l.points.push_back(r.worldPoint(i));
        l.width = r.width;
        l.startColor = r.startColor;
        l.endColor = r.endColor;
        l.sortingLayer = r.sortingLayer();
        l.sortingOrder = r.sortingOrder;
        add(DrawItem::Kind::Line, lines_ - 1, l.sortingLayer, l.sortingOrder);
    }

    void particles(const ParticleEffect& fx) {
        static const Bounds kUnitSquare{{}, {0.5f, 0.5f, 0}};
        const int layer = fx.sortingLayer();
        for (const ParticleEffect::Particle& p : fx.particles()) {
            DrawQuad& q = list_.quads.emplace_back();
            q.sprite = fx.sprite;
            q.transform = fx.particleTransform(p);
            q.local = kUnitSquare;
            q.color = fx.particleColor(p);
            q.sortingLayer = layer;
            q.sortingOrder = fx.sortingOrder;
            add(DrawItem::Kind::Quad, list_.quads.size() - 1, layer, fx.sortingOrder);
        }
    }

    void finish() {
        list_.lines.resize(lines_);
        std::sort(list_.sortKeys.begin(), list_.sortKeys.end());
        list_.world.clear();
        for (uint64_t key : list_.sortKeys)
            list_.world.push_back(list_.unsorted[key & kSequenceMask]);
    }

  private:
    void add(DrawItem::Kind kind, size_t index, int layer, int order) {
        list_.sortKeys.push_back(sortKey(layer, order, list_.unsorted.size()));
        list_.unsorted.push_back({kind, index});
    }

    DrawList& list_;
    double unscaledTime_;
    size_t lines_ = 0;
};
}  // namespace

void buildDrawList(Engine& engine, DrawList& list) {
    list.quads.clear();
    list.texts.clear();
    list.world.clear();
    list.ui.clear();
    list.sortKeys.clear();
    list.unsorted.clear();

    const Screen& screen = engine.screen();
    list.screenWidth = screen.width;
    list.screenHeight = screen.height;
    if (const Camera* cam = Camera::main(engine)) {
        list.cameraPosition = cam->transform().position();
        list.viewHalfSize = {cam->halfWidth(), cam->orthographicSize};
        list.clearColor = cam->backgroundColor;
    } else {
        const Camera fallback;
        list.cameraPosition = {};
        list.viewHalfSize = {fallback.orthographicSize * screen.aspect(),
                             fallback.orthographicSize};
        list.clearColor = fallback.backgroundColor;
    }

    // Walking the components in scene order makes the emission order the scene-order tie-break.
    Builder b(list, engine.time().unscaledTime);
    const auto& order = engine.componentsInSceneOrder();
    for (size_t i = 0; i < order.size(); ++i) {
        Component* c = engine.component(order[i]);
        if (!c || !c->isActiveAndEnabled()) continue;
        if (auto* s = dynamic_cast<SpriteRenderer*>(c)) {
            if (s->sprite) b.sprite(*s);
        } else if (auto* l = dynamic_cast<LineRenderer*>(c)) {
            b.line(*l);
        } else if (auto* fx = dynamic_cast<ParticleEffect*>(c)) {
            if (fx->isPlaying()) b.particles(*fx);
        }
    }
    b.finish();
}

}  // namespace eng
