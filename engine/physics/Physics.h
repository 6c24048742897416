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

  private:
    friend class Collider;
    friend class ContactManager;

    struct Proxy {
        ComponentId collider;
        ObjectId object;
        Shape2D shape;
        Aabb box;  // tight box of the shape
        int leaf = -1;
        bool alive = false;
        bool dirty = false;         // the transform or shape changed since the last sync
        bool moved = false;         // re-inserted in the tree since the last pair search
        bool changed = false;       // shape re-read since the last contact step
        bool listens = false;       // its object has a contact listener (objectListens)
        std::vector<int> contacts;  // ContactManager's contacts this proxy is in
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
    void markMoved(int proxy);
    static bool objectListens(const GameObject& object);
    // The collider behind a proxy if it takes part and its layer is in the mask.
    Collider* accept(const Proxy& p, uint32_t layerMask) const;
    template <typename Test>
    void collect(const Aabb& box, uint32_t layerMask, int skip, Test&& test,
                 std::vector<Collider*>& out);
    uint64_t orderKey(const Collider& c);

    Engine& engine_;
    AabbTree tree_;
    std::vector<Proxy> proxies_;
    std::vector<int> freeProxies_;
    std::vector<int> dirty_, moved_, changed_;
    std::vector<Found> found_;            // query scratch
    std::vector<RaycastHit> hitScratch_;  // query scratch
    ContactManager contacts_;
    PointerPresses pointer_;
    double accumulator_ = 0;
    uint64_t steps_ = 0;
};

}  // namespace eng
