/*
 * Keeps enabled colliders in an AABB tree with compact side arrays, answers overlap and ray
 * queries from them, and drives the fixed contact steps. A collider enters through attach and
 * leaves through detach; in between, changes only mark it, and sync re-reads the marked ones
 * before anything reads the tree. Queries narrow the tree's candidates by layer, box and shape,
 * then sort the hits. sync also fills moved_ and changed_, which ContactManager consumes and
 * clears in its step, so several syncs may add to them between two steps.
 */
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
    // A proxy keeps its index while the collider is attached, so contacts and the work lists can
    // name it. A slot is renumbered at each tree rebuild, so it must be looked up again after a
    // sync.
    int slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<int>(leaves_.size());
        leaves_.emplace_back();
        shapes_.emplace_back();
    }
    Proxy& proxy = proxies_[p];
    proxy.collider = c.id();
    proxy.object = c.gameObject().id();
    LeafShape& ls = shapes_[slot];
    ls.shape = c.worldShape();  // reading the transform re-arms its change notice
    ls.collider = &c;
    ls.revision = 0;  // the order key is read on first use
    Leaf& leaf = leaves_[slot];
    leaf.box = ls.shape.aabb();
    leaf.layerBit = layerBit(c.gameObject().layer());
    leaf.proxy = p;
    proxy.slot = slot;
    proxy.leaf = tree_.createLeaf(leaf.box, slot);
    proxy.alive = true;
    // dirty_ may still list this index from its previous owner. With the flag clear, sync passes
    // that entry by.
    proxy.dirty = proxy.changed = false;
    proxy.listens = objectListens(c.gameObject());
    c.proxy_ = p;
    c.slot_ = slot;
    // Creating a leaf does not by itself start a pair search; being listed as moved makes the next
    // step look for partners.
    markMoved(p);
}

void Physics::detach(Collider& c) {
    const int p = c.proxy_;
    if (p < 0) return;
    // Cleared first, so a handler that disables the collider again during the flush below finds
    // nothing to detach.
    c.proxy_ = c.slot_ = -1;
    Proxy& proxy = proxies_[p];
    tree_.destroyLeaf(proxy.leaf);
    leaves_[proxy.slot] = Leaf{};
    shapes_[proxy.slot] = LeafShape{};
    freeSlots_.push_back(proxy.slot);
    proxy.leaf = proxy.slot = -1;
    proxy.alive = proxy.dirty = proxy.moved = proxy.changed = false;
    // Must come before the index is freed: contacts name their proxies by index, and a new owner
    // would inherit them.
    contacts_.breakContacts(p);
    ENG_ASSERT(proxies_[p].contacts.empty(), "a freed proxy still has contacts");
    freeProxies_.push_back(p);
    // Survivors' exits may run handlers that add or remove colliders: only now that this
    // slot is settled.
    contacts_.flushIfIdle();
}

// The collider must be attached, since proxy_ is used as an index. The flag keeps repeated changes
// to one entry, so ten moves before a query cost one re-read.
void Physics::markDirty(Collider& c) {
    Proxy& proxy = proxies_[c.proxy_];
    if (proxy.dirty) return;
    proxy.dirty = true;
    dirty_.push_back(c.proxy_);
}

// Components being destroyed do not count, so the answer is already right while the last listener
// is on its way out.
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

// Only the query filter needs the new bit: pair finding ignores layers, so no contact or tree leaf
// changes.
void Physics::layerChanged(const GameObject& object) {
    for (const auto& comp : object.components()) {
        auto* c = dynamic_cast<Collider*>(comp.get());
        if (c && c->proxy_ >= 0) leaves_[c->slot_].layerBit = layerBit(object.layer());
    }
}

void Physics::markMoved(int p) {
    if (proxies_[p].moved) return;
    proxies_[p].moved = true;
    moved_.push_back(p);
}

void Physics::sync() {
    // A rebuild visits the leaves in their new order and packs the slots from 0: leaves arriving
    // with old slots 5, 2, 7 get 0, 1, 2. The old arrays stay readable until relaySlots swaps them
    // out.
    if (tree_.rebuildIfDue([this](int slot, int node) {
            // Slot order becomes leaf order: the new slots are handed out as the leaves come.
            const int to = static_cast<int>(leafScratch_.size());
            leafScratch_.push_back(leaves_[slot]);
            shapeScratch_.push_back(shapes_[slot]);
            Proxy& proxy = proxies_[leaves_[slot].proxy];
            proxy.leaf = node;
            proxy.slot = to;
            shapes_[slot].collider->slot_ = to;
            tree_.setPayload(node, to);
        }))
        relaySlots();
    for (int p : dirty_) {
        Proxy& proxy = proxies_[p];
        // An entry is stale if its collider was detached since. A reused index can be listed
        // twice; the first visit clears dirty and the second stops here.
        if (!proxy.alive || !proxy.dirty) continue;
        proxy.dirty = false;
        LeafShape& ls = shapes_[proxy.slot];
        Leaf& leaf = leaves_[proxy.slot];
        ls.shape = ls.collider->worldShape();
        leaf.box = ls.shape.aabb();
        if (tree_.moveLeaf(proxy.leaf, leaf.box)) markMoved(p);
        // Set even when the leaf stayed inside its fat box: the set of pairs is then the same, but
        // the shapes may have started or stopped touching.
        if (!proxy.changed) {
            proxy.changed = true;
            changed_.push_back(p);
        }
    }
    dirty_.clear();
}

// The scratch arrays hold live leaves only, without gaps. The old free list must go, because its
// numbers may now belong to live slots. Swapping keeps both buffers' capacity for the next
// rebuild.
void Physics::relaySlots() {
    leaves_.swap(leafScratch_);
    shapes_.swap(shapeScratch_);
    leafScratch_.clear();
    shapeScratch_.clear();
    freeSlots_.clear();
}

// ---------------------------------------------------------------------------------------
// Queries

// Components are only ever appended to an object, so within one object a later component has
// a larger serial: (scene order, serial) sorts like (scene order, component order).
uint64_t Physics::orderKey(const Collider& c) {
    // Scene order 3 with serial 7 gives 3 * 2^32 + 7, which sorts before order 4 with serial 1:
    // the serial decides only within one object.
    return (static_cast<uint64_t>(engine_.sceneOrder(c.gameObject())) << 32) | c.id().serial;
}

// A collider in the tree takes part, except while the engine is half way through turning a
// subtree off (see Settling). Its order key is re-read only after the scene's order changed.
Collider* Physics::accept(int slot, uint32_t revision) {
    // Callers run this after the layer and shape tests, so keys are computed for real hits only.
    // They must read the slot's order after this call, not before.
    LeafShape& ls = shapes_[slot];
    if (settling_ > 0 && !ls.collider->takesPart()) return nullptr;
    if (ls.revision != revision) {
        leaves_[slot].order = orderKey(*ls.collider);
        ls.revision = revision;
    }
    return ls.collider;
}

namespace {

// Scene order of a handful of hits: an insertion sort costs less than std::sort's set-up.
template <typename T, typename Less>
void sortFew(std::vector<T>& v, Less less) {
    if (v.size() > 16) {
        std::sort(v.begin(), v.end(), less);
        return;
    }
    // With keys 5, 9, 3, the last pass holds 3, shifts 9 and 5 one place right and writes 3 at the
    // front.
    for (size_t i = 1; i < v.size(); ++i) {
        const T f = v[i];
        size_t j = i;
        for (; j > 0 && less(f, v[j - 1]); --j) v[j] = v[j - 1];
        v[j] = f;
    }
}

}  // namespace

// Runs the tests from cheap to costly and gathers hits in found_, which all queries share, so test
// must not start another query. A skip of -1 matches no slot.
template <typename Test>
void Physics::collect(const Aabb& box, uint32_t layerMask, int skip, Test&& test,
                      std::vector<Collider*>& out) {
    out.clear();
    found_.clear();
    const uint32_t revision = engine_.sceneOrderRevision();
    tree_.query(box, [&](int slot) {
        const Leaf& leaf = leaves_[slot];
        // A layer outside 0 to 31 has no bit, so its collider fails here even with kAllLayers.
        if (slot == skip || !(leaf.layerBit & layerMask) || !leaf.box.overlaps(box) ||
            !test(shapes_[slot].shape))
            return true;
        if (Collider* c = accept(slot, revision)) found_.push_back({leaves_[slot].order, 0, c, 0});
        return true;
    });
    if (found_.size() == 1) {
        out.push_back(found_[0].collider);
        return;
    }
    sortFew(found_, [](const Found& a, const Found& b) { return a.key < b.key; });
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
    // The search box has zero size, with both corners at the point.
    collect(
        {point, point}, layerMask, -1, [&](const Shape2D& s) { return s.contains(point); }, out);
}

void Physics::overlapCollider(const Collider& collider, uint32_t layerMask,
                              std::vector<Collider*>& out) {
    out.clear();
    // In the tree, it takes part (see accept).
    if (collider.proxy_ < 0 || (settling_ > 0 && !collider.takesPart())) return;
    sync();
    // Read after sync, because a rebuild there may have given the collider another slot.
    const int self = collider.slot_;
    const Aabb box = leaves_[self].box;
    const Shape2D q = shapes_[self].shape;
    collect(
        box, layerMask, self, [&](const Shape2D& s) { return overlap(s, q); }, out);
}

void Physics::raycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                         std::vector<RaycastHit>& out) {
    out.clear();
    const float len = direction.length();
    // Written as a negation so that a NaN distance is refused along with negative ones; zero is
    // allowed.
    if (len == 0 || !(distance >= 0)) return;
    // Direction (3, 4) has length 5 and becomes (0.6, 0.8), so distance is measured in world units
    // however long the given vector is.
    const Vec2 dir = direction * (1 / len);
    sync();
    found_.clear();
    hitScratch_.clear();
    const uint32_t revision = engine_.sceneOrderRevision();
    tree_.raycast(origin, dir, distance, [&](int slot) {
        ShapeHit h;
        if (!(leaves_[slot].layerBit & layerMask) ||
            !raycast(shapes_[slot].shape, origin, dir, distance, h))
            return true;
        if (Collider* c = accept(slot, revision)) {
            // The index is taken before the push, so it names the hit added next. Sorting then
            // moves only the small records: hits at distances 2 and 1 are copied out as entries 1
            // and 0.
            found_.push_back({leaves_[slot].order, h.distance, c, hitScratch_.size()});
            hitScratch_.push_back({c, h.point, h.distance, h.normal});
        }
        return true;
    });
    sortFew(found_, [](const Found& a, const Found& b) {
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

// Layers 0 and 3 give 1 | 8 = 9. Repeated names change nothing, and an empty list gives 0, which
// matches no collider. "Everything" has no special meaning here, unlike in LayerMask.
uint32_t Physics::layerMask(std::initializer_list<std::string_view> layerNames) {
    uint32_t mask = 0;
    for (std::string_view name : layerNames) mask |= 1u << engine_.layerIndex(name);
    return mask;
}

// ---------------------------------------------------------------------------------------
// Frame

void Physics::update(double scaledDeltaTime) {
    // Time left over carries to the next frame. With 0.02 s steps, the first 1/60 s frame runs
    // none; the second reaches 0.0333, runs one and keeps 0.0133.
    accumulator_ += scaledDeltaTime;
    // A little slack so that frames of 1/60 s give exactly 5 steps every 6 frames despite
    // rounding in the sum.
    constexpr double kSlack = 1e-9;
    while (accumulator_ + kSlack >= Time::kFixedDeltaTime) {
        // A step taken within the slack would leave a tiny negative remainder; the clamp makes it
        // zero.
        accumulator_ = std::max(0.0, accumulator_ - Time::kFixedDeltaTime);
        ++steps_;
        // Repeated for each step, since handlers in the previous one may have moved colliders, and
        // the contact tests read only the synced copies.
        sync();
        contacts_.step();
    }
    // Runs once per frame, even when no step was due.
    pointer_.update();
}

}  // namespace eng
