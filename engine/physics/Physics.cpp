#include "engine/physics/Physics.h"

#include <algorithm>
#include "engine/core/Assert.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"

namespace eng {

Physics::Physics(Engine& engine)
    : engine_(engine), contacts_(engine, *this), pointer_(engine, *this) {}

// ---------------------------------------------------------------------------------------
// Membership

void Physics::attach(Collider& c) {
    if (c.proxy_ >= 0) return;
    int p;
    if (!freeProxies_.empty()) {
        p = freeProxies_.back();
        freeProxies_.pop_back();
    } else {
        p = static_cast<int>(proxies_.size());
        proxies_.emplace_back();
    }
    Proxy& proxy = proxies_[p];
    proxy.collider = c.id();
    proxy.object = c.gameObject().id();
    proxy.shape = c.worldShape();  // reading the transform re-arms its change notice
    proxy.box = proxy.shape.aabb();
    proxy.leaf = tree_.createLeaf(proxy.box, p);
    proxy.alive = true;
    proxy.dirty = proxy.changed = false;
    proxy.listens = objectListens(c.gameObject());
    c.proxy_ = p;
    markMoved(p);
}

void Physics::detach(Collider& c) {
    const int p = c.proxy_;
    if (p < 0) return;
    c.proxy_ = -1;
    Proxy& proxy = proxies_[p];
    tree_.destroyLeaf(proxy.leaf);
    proxy.leaf = -1;
    proxy.alive = proxy.dirty = proxy.moved = proxy.changed = false;
    contacts_.breakContacts(p);
    ENG_ASSERT(proxies_[p].contacts.empty(), "a freed proxy still has contacts");
    freeProxies_.push_back(p);
    // Survivors' exits may run handlers that add or remove colliders: only now that this
    // slot is settled.
    contacts_.flushIfIdle();
}

void Physics::markDirty(Collider& c) {
    Proxy& proxy = proxies_[c.proxy_];
    if (proxy.dirty) return;
    proxy.dirty = true;
    dirty_.push_back(c.proxy_);
}

bool Physics::objectListens(const GameObject& object) {
    for (const auto& comp : object.components())
        if (!comp->isDestroying() && (comp->handlers_ & Component::kContactHandlers)) return true;
    return false;
}

// A collider that starts listening is treated as moved, so the next step finds its pairs; one
// that stops drops the contacts no side listens to any more (their events would reach no one).
void Physics::listenersChanged(const GameObject& object) {
    const bool listens = objectListens(object);
    for (const auto& comp : object.components()) {
        auto* c = dynamic_cast<Collider*>(comp.get());
        if (!c || c->proxy_ < 0) continue;
        Proxy& proxy = proxies_[c->proxy_];
        if (proxy.listens == listens) continue;
        proxy.listens = listens;
        if (listens)
            markMoved(c->proxy_);
        else
            contacts_.dropUnheard(c->proxy_);
    }
}

void Physics::markMoved(int p) {
    if (proxies_[p].moved) return;
    proxies_[p].moved = true;
    moved_.push_back(p);
}

void Physics::sync() {
    tree_.rebuildIfDue([this](int p, int leaf) { proxies_[p].leaf = leaf; });
    for (int p : dirty_) {
        Proxy& proxy = proxies_[p];
        if (!proxy.alive || !proxy.dirty) continue;
        proxy.dirty = false;
        auto* c = static_cast<Collider*>(engine_.component(proxy.collider));
        if (!c) continue;
        proxy.shape = c->worldShape();
        proxy.box = proxy.shape.aabb();
        if (tree_.moveLeaf(proxy.leaf, proxy.box)) markMoved(p);
        if (!proxy.changed) {
            proxy.changed = true;
            changed_.push_back(p);
        }
    }
    dirty_.clear();
}

// ---------------------------------------------------------------------------------------
// Queries

// Components are only ever appended to an object, so within one object a later component has
// a larger serial: (scene order, serial) sorts like (scene order, component order).
uint64_t Physics::orderKey(const Collider& c) {
    return (static_cast<uint64_t>(engine_.sceneOrder(c.gameObject())) << 32) | c.id().serial;
}

Collider* Physics::accept(const Proxy& p, uint32_t layerMask) const {
    auto* c = static_cast<Collider*>(engine_.component(p.collider));
    if (!c || !c->takesPart()) return nullptr;
    const int layer = c->gameObject().layer();
    if (layer < 0 || layer > 31 || !(layerMask & (1u << layer))) return nullptr;
    return c;
}

template <typename Test>
void Physics::collect(const Aabb& box, uint32_t layerMask, int skip, Test&& test,
                      std::vector<Collider*>& out) {
    out.clear();
    found_.clear();
    tree_.query(box, [&](int p) {
        const Proxy& proxy = proxies_[p];
        if (p == skip || !proxy.box.overlaps(box) || !test(proxy.shape)) return true;
        if (Collider* c = accept(proxy, layerMask)) found_.push_back({orderKey(*c), 0, c, 0});
        return true;
    });
    std::sort(found_.begin(), found_.end(),
              [](const Found& a, const Found& b) { return a.key < b.key; });
    for (const Found& f : found_) out.push_back(f.collider);
}

void Physics::overlapCircle(Vec2 centre, float radius, uint32_t layerMask,
                            std::vector<Collider*>& out) {
    sync();
    const Shape2D q = Shape2D::circle(centre, radius);
    collect(
        q.aabb(), layerMask, -1, [&](const Shape2D& s) { return overlap(s, q); }, out);
}

void Physics::overlapPoint(Vec2 point, uint32_t layerMask, std::vector<Collider*>& out) {
    sync();
    collect(
        {point, point}, layerMask, -1, [&](const Shape2D& s) { return s.contains(point); }, out);
}

void Physics::overlapCollider(const Collider& collider, uint32_t layerMask,
                              std::vector<Collider*>& out) {
    out.clear();
    if (collider.proxy_ < 0 || !collider.takesPart()) return;
    sync();
    const Proxy& self = proxies_[collider.proxy_];
    const Shape2D q = self.shape;
    collect(
        self.box, layerMask, collider.proxy_, [&](const Shape2D& s) { return overlap(s, q); }, out);
}

void Physics::raycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                         std::vector<RaycastHit>& out) {
    out.clear();
    const float len = direction.length();
    if (len == 0 || !(distance >= 0)) return;
    const Vec2 dir = direction * (1 / len);
    sync();
    found_.clear();
    hitScratch_.clear();
    tree_.raycast(origin, dir, distance, [&](int p) {
        ShapeHit h;
        const Proxy& proxy = proxies_[p];
        if (!raycast(proxy.shape, origin, dir, distance, h)) return true;
        if (Collider* c = accept(proxy, layerMask)) {
            found_.push_back({orderKey(*c), h.distance, c, hitScratch_.size()});
            hitScratch_.push_back({c, h.point, h.distance, h.normal});
        }
        return true;
    });
    std::sort(found_.begin(), found_.end(), [](const Found& a, const Found& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.key < b.key;
    });
    out.reserve(found_.size());
    for (const Found& f : found_) out.push_back(hitScratch_[f.hit]);
}

std::vector<Collider*> Physics::overlapCircle(Vec2 centre, float radius, uint32_t layerMask) {
    std::vector<Collider*> out;
    overlapCircle(centre, radius, layerMask, out);
    return out;
}

std::vector<Collider*> Physics::overlapCollider(const Collider& collider, uint32_t layerMask) {
    std::vector<Collider*> out;
    overlapCollider(collider, layerMask, out);
    return out;
}

std::vector<Collider*> Physics::overlapPoint(Vec2 point, uint32_t layerMask) {
    std::vector<Collider*> out;
    overlapPoint(point, layerMask, out);
    return out;
}

std::vector<RaycastHit> Physics::raycastAll(Vec2 origin, Vec2 direction, float distance,
                                            uint32_t layerMask) {
    std::vector<RaycastHit> out;
    raycastAll(origin, direction, distance, layerMask, out);
    return out;
}

uint32_t Physics::layerMask(std::initializer_list<std::string_view> layerNames) {
    uint32_t mask = 0;
    for (std::string_view name : layerNames) mask |= 1u << engine_.layerIndex(name);
    return mask;
}

// ---------------------------------------------------------------------------------------
// Frame

void Physics::update(double scaledDeltaTime) {
    accumulator_ += scaledDeltaTime;
    // A little slack so that frames of 1/60 s give exactly 5 steps every 6 frames despite
    // rounding in the sum.
    constexpr double kSlack = 1e-9;
    while (accumulator_ + kSlack >= Time::kFixedDeltaTime) {
        accumulator_ = std::max(0.0, accumulator_ - Time::kFixedDeltaTime);
        ++steps_;
        sync();
        contacts_.step();
    }
    pointer_.update();
}

}  // namespace eng
