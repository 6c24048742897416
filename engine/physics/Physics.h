// Scene queries over the colliders, the fixed physics steps that raise contacts, and pointer
// presses on colliders. Owned by the Engine: engine.physics().
//
// Queries
//   overlapCircle, overlapCollider, overlapPoint and raycastAll find the colliders that take
//   part (see Collider) on layers in `layerMask`, a bit mask over GameObject::layer() (bit i is
//   layer i; kAllLayers by default; layerMask({"A", "B"}) builds one from names). Triggers are
//   returned as well as solids. Touching counts as overlapping.
//   Overlap results come in scene order: Engine::sceneOrder of the object, then component
//   order. Ray hits come by distance, then scene order. So "first found wins" rules are stable.
//   A returned Collider* is a borrow for the current call: hold a Ref<Collider> to keep it.
//   The forms that fill a caller's vector allocate nothing once it has grown.
//
// Broadphase
//   A dynamic AABB tree (see AabbTree). A collider joins it when enabled and leaves it when
//   disabled; a moved collider is only marked, and every marked one is re-read once before the
//   next query or physics step.
//   Queries read what they test (tight box, layer, scene order, shape) from compact arrays
//   kept beside the tree in its leaf order (see Leaf), not from the colliders and objects.
//
// Contacts
//   Only pairs that can raise something are tracked: two colliders of which neither object
//   has a component overriding a contact handler make no contact, however long they touch
//   (level geometry, props resting on one another). A pair is looked at again when either
//   collider moves or is re-read, and when a listening component is added or destroyed.
//
// Physics steps
//   update() adds the frame's scaled time and runs one step per Time::kFixedDeltaTime due (none
//   at time scale 0), then dispatches pointer presses. Each step raises contacts; see
//   ContactManager for their rules and order.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/Ids.h"
#include "engine/core/Math.h"
#include "engine/physics/AabbTree.h"
#include "engine/physics/ContactManager.h"
#include "engine/physics/PointerPresses.h"
#include "engine/physics/Shape2D.h"

namespace eng {

class Collider;
class Engine;
class GameObject;

inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

struct RaycastHit {
    Collider* collider = nullptr;  // borrow for the current call
    Vec2 point;                    // where the ray meets the shape (the origin if inside)
    float distance = 0;            // from the origin, world units
    Vec2 normal;                   // the surface's outward normal; -direction if inside
};

class Physics {
  public:
    explicit Physics(Engine& engine);
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // --- Queries ---------------------------------------------------------------------------
    std::vector<Collider*> overlapCircle(Vec2 centre, float radius,
                                         uint32_t layerMask = kAllLayers);
    void overlapCircle(Vec2 centre, float radius, uint32_t layerMask, std::vector<Collider*>& out);
    // The others overlapping `collider` (never itself); nothing if it takes no part.
    std::vector<Collider*> overlapCollider(const Collider& collider,
                                           uint32_t layerMask = kAllLayers);
    void overlapCollider(const Collider& collider, uint32_t layerMask, std::vector<Collider*>& out);
    std::vector<Collider*> overlapPoint(Vec2 point, uint32_t layerMask = kAllLayers);
    void overlapPoint(Vec2 point, uint32_t layerMask, std::vector<Collider*>& out);
    // Every collider the ray origin + t * direction, t in [0, distance], meets; `direction`
    // need not be unit length (zero finds nothing). A ray starting inside a collider hits it
    // at distance 0.
    std::vector<RaycastHit> raycastAll(Vec2 origin, Vec2 direction,
                                       float distance = std::numeric_limits<float>::infinity(),
                                       uint32_t layerMask = kAllLayers);
    void raycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                    std::vector<RaycastHit>& out);

    // The mask of these layers, by name (see Engine::layerIndex).
    uint32_t layerMask(std::initializer_list<std::string_view> layerNames);

    // --- Frame -----------------------------------------------------------------------------
    // Called by Engine::step with the frame's scaled time: fixed steps, then pointer presses.
    void update(double scaledDeltaTime);
    // Physics steps run since the engine started.
    uint64_t stepCount() const { return steps_; }
    int colliderCount() const { return tree_.leafCount(); }
    // Contacts whose shapes touch now (only pairs with a listener are tracked).
    int touchingCount() const { return contacts_.touchingCount(); }
    const AabbTree& tree() const { return tree_; }
    PointerPresses& pointerPresses() { return pointer_; }
    // Contacts exist only for pairs of which a side listens (a component on its object
    // overrides a contact handler): the engine calls this when such a component is added to
    // `object` or destroyed, so its colliders' pairs are looked at again.
    void listenersChanged(const GameObject& object);
    // The engine calls this when an object's layer changes, so queries filter on the new one.
    void layerChanged(const GameObject& object);

    // Held by the engine across a pass that turns components off one by one (deactivating or
    // destroying a subtree). A collider leaves the tree only when its own turn comes, yet
    // handlers that run before it may query: while one is held, every hit is checked with
    // Collider::takesPart.
    class Settling {
      public:
        explicit Settling(Physics& physics) : physics_(physics) { ++physics_.settling_; }
        ~Settling() { --physics_.settling_; }
        Settling(const Settling&) = delete;
        Settling& operator=(const Settling&) = delete;

      private:
        Physics& physics_;
    };

  private:
    friend class Collider;
    friend class ContactManager;

    struct Proxy {
        ComponentId collider;
        ObjectId object;
        int leaf = -1;  // node in tree_
        int slot = -1;  // in leaves_ and shapes_
        bool alive = false;
        bool dirty = false;         // the transform or shape changed since the last sync
        bool moved = false;         // re-inserted in the tree since the last pair search
        bool changed = false;       // shape re-read since the last contact step
        bool listens = false;       // its object has a contact listener (objectListens)
        std::vector<int> contacts;  // ContactManager's contacts this proxy is in
    };
    // What a query reads of each collider in the tree, in two arrays indexed by the slot the
    // tree's leaf carries. Each tree rebuild lays the slots out again in the order queries walk
    // the leaves, so that neighbours in space are neighbours in memory and the exact tests
    // never touch the colliders or their objects. Leaf is the part every candidate reads (two
    // to a cache line); LeafShape is read only by those that pass it.
    struct alignas(32) Leaf {
        Aabb box;               // tight box of the shape
        uint32_t layerBit = 0;  // 1 << the object's layer; 0 if the layer is out of range
        int proxy = -1;
        uint64_t order = 0;  // orderKey as of Engine::sceneOrderRevision() == LeafShape::revision
    };
    struct LeafShape {
        Shape2D shape;
        Collider* collider = nullptr;  // lives while it is in the tree
        uint32_t revision = 0;
    };
    struct Found {
        uint64_t key;
        float distance;
        Collider* collider;
        size_t hit;  // raycasts: index in hitScratch_
    };

    void attach(Collider& c);
    void detach(Collider& c);
    void markDirty(Collider& c);
    // Re-reads every marked collider into the tree.
    void sync();
    // After a tree rebuild: the slots in the new leaf order.
    void relaySlots();
    void markMoved(int proxy);
    static bool objectListens(const GameObject& object);
    static uint32_t layerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0; }
    // The collider in `slot` if it takes part; its order key is brought up to date.
    Collider* accept(int slot, uint32_t revision);
    template <typename Test>
    void collect(const Aabb& box, uint32_t layerMask, int skip, Test&& test,
                 std::vector<Collider*>& out);
    uint64_t orderKey(const Collider& c);

    Engine& engine_;
    AabbTree tree_;
    std::vector<Proxy> proxies_;
    std::vector<int> freeProxies_;
    std::vector<Leaf> leaves_;
    std::vector<LeafShape> shapes_;
    std::vector<int> freeSlots_;
    std::vector<Leaf> leafScratch_;
    std::vector<LeafShape> shapeScratch_;
    std::vector<int> dirty_, moved_, changed_;
    std::vector<Found> found_;            // query scratch
    std::vector<RaycastHit> hitScratch_;  // query scratch
    ContactManager contacts_;
    PointerPresses pointer_;
    double accumulator_ = 0;
    uint64_t steps_ = 0;
    int settling_ = 0;  // see Settling
};

}  // namespace eng
