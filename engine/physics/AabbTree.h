// A dynamic AABB tree over 2D boxes: the broadphase behind collider queries and contacts.
//
// Each leaf holds a "fat" box: the tight box grown by kMargin on every side, so a collider
// that moves a little stays inside its leaf and the tree is left alone. Leaves are re-inserted
// only when the tight box escapes the fat one. Inner nodes are kept balanced by rotations
// (AVL-like on subtree height), so a query costs O(log N + hits).
//
// Incremental inserts scatter nodes over memory and, in bulk, build a poorer tree than a
// top-down split would. So once the inserts since the last rebuild reach the leaf count (a
// scene just loaded, or every collider re-inserted once), rebuildIfDue() builds it again top
// down, median split on the longer axis, with nodes laid out depth first: amortised O(log N)
// per insert, and queries walk memory mostly forward.
//
// Chosen over a uniform grid because the rooms mix sizes (a wall-wide trigger next to a
// crumb) and densities (crowded shelves, empty floor): a grid's cell size suits one of them,
// the tree adapts to all. Queries keep their traversal stack on the C++ stack and allocate
// nothing.
//
// Node ids are stable while a leaf lives, except across a rebuild (see rebuildIfDue). The
// tree knows nothing of colliders, only an integer payload per leaf. A node is 32 bytes, two
// to a cache line: a leaf keeps its payload where an inner node keeps its second child.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// Axis-aligned 2D box by its corners, in world units.
struct Aabb {
    Vec2 lo, hi;

    bool overlaps(const Aabb& o) const {
        return lo.x <= o.hi.x && o.lo.x <= hi.x && lo.y <= o.hi.y && o.lo.y <= hi.y;
    }
    bool contains(const Aabb& o) const {
        return lo.x <= o.lo.x && lo.y <= o.lo.y && o.hi.x <= hi.x && o.hi.y <= hi.y;
    }
    float perimeter() const { return 2 * ((hi.x - lo.x) + (hi.y - lo.y)); }
    Aabb grown(float m) const { return {{lo.x - m, lo.y - m}, {hi.x + m, hi.y + m}}; }
    static Aabb combine(const Aabb& a, const Aabb& b) {
        return {{std::min(a.lo.x, b.lo.x), std::min(a.lo.y, b.lo.y)},
                {std::max(a.hi.x, b.hi.x), std::max(a.hi.y, b.hi.y)}};
    }
};

class AabbTree {
  public:
    static constexpr int kNull = -1;
    // World units a leaf's box is grown by on every side.
    static constexpr float kMargin = 0.1f;

    // A new leaf for `tight` carrying `payload`; returns its node id.
    int createLeaf(const Aabb& tight, int payload);
    void destroyLeaf(int node);
    // Keeps the leaf if its fat box still holds `tight`; else re-inserts it with a new fat box
    // and returns true.
    bool moveLeaf(int node, const Aabb& tight);

    const Aabb& fatBox(int node) const { return nodes_[node].box; }
    int payload(int node) const { return nodes_[node].child2; }
    void setPayload(int node, int payload) { nodes_[node].child2 = payload; }
    int height() const { return root_ == kNull ? 0 : nodes_[root_].height; }
    int leafCount() const { return leafCount_; }
    // Checks parent links, heights and boxes (tests); returns false on the first fault.
    bool validate() const;

    // Rebuilds the tree if enough inserts have piled up (see above); then leaf ids change and
    // onLeaf(payload, newLeafId) is called for every leaf, in the order a query walks them
    // (depth first, first child first). Returns whether it rebuilt.
    template <typename Fn>
    bool rebuildIfDue(Fn&& onLeaf);
    void rebuild();

    // Calls fn(payload) for each leaf whose fat box overlaps `box`; fn returns false to stop.
    template <typename Fn>
    void query(const Aabb& box, Fn&& fn) const;
    // Calls fn(payload) for each leaf whose fat box the segment origin + t * dir, t in
    // [0, maxDistance], crosses. `dir` need not be unit length.
    template <typename Fn>
    void raycast(Vec2 origin, Vec2 dir, float maxDistance, Fn&& fn) const;

  private:
    struct alignas(32) Node {
        Aabb box;
        int parent = kNull;  // next free node while on the free list
        int child1 = kNull;  // kNull for a leaf
        int child2 = kNull;  // a leaf's payload
        int height = 0;      // leaf 0, free -1
        bool isLeaf() const { return child1 == kNull; }
    };
    static_assert(sizeof(Node) == 32);

    // A traversal stack that lives on the C++ stack unless the tree is unusually deep.
    class Stack {
      public:
        void push(int v) {
            if (size_ < kInline)
                inline_[size_++] = v;
            else
                spill_.push_back(v), ++size_;
        }
        int pop() {
            --size_;
            if (size_ < kInline) return inline_[size_];
            int v = spill_.back();
            spill_.pop_back();
            return v;
        }
        bool empty() const { return size_ == 0; }

      private:
        static constexpr int kInline = 128;
        int inline_[kInline];
        int size_ = 0;
        std::vector<int> spill_;
    };

    int allocateNode();
    void freeNode(int node);
    void insertLeaf(int leaf);
    void removeLeaf(int leaf);
    int balance(int node);
    void refit(int node);
    int validateNode(int node, bool& ok) const;
    int build(std::vector<Node>& old, std::vector<int>& leaves, size_t begin, size_t end,
              int parent);

    std::vector<Node> nodes_;
    int root_ = kNull;
    int free_ = kNull;
    int leafCount_ = 0;
    int insertsSinceRebuild_ = 0;
};

template <typename Fn>
bool AabbTree::rebuildIfDue(Fn&& onLeaf) {
    if (leafCount_ < 64 || insertsSinceRebuild_ < leafCount_) return false;
    rebuild();
    // Pre-order layout: by node id is the order a query walks the leaves.
    for (int i = 0; i < static_cast<int>(nodes_.size()); ++i)
        if (nodes_[i].height == 0) onLeaf(nodes_[i].child2, i);
    return true;
}

template <typename Fn>
void AabbTree::query(const Aabb& box, Fn&& fn) const {
    if (root_ == kNull || !nodes_[root_].box.overlaps(box)) return;
    // Children are tested from their parent, both at once, so that their two loads overlap
    // instead of waiting one for the other; only the nodes that overlap are stacked.
    Stack stack;
    stack.push(root_);
    while (!stack.empty()) {
        const Node& n = nodes_[stack.pop()];
        if (n.isLeaf()) {
            if (!fn(n.child2)) return;
            continue;
        }
        const Node& c1 = nodes_[n.child1];
        const bool in1 = c1.box.overlaps(box);
        const bool in2 = nodes_[n.child2].box.overlaps(box);
        if (in2) stack.push(n.child2);
        if (in1 && c1.isLeaf()) {
            if (!fn(c1.child2)) return;
        } else if (in1) {
            stack.push(n.child1);
        }
    }
}

template <typename Fn>
void AabbTree::raycast(Vec2 origin, Vec2 dir, float maxDistance, Fn&& fn) const {
    if (root_ == kNull) return;
    // Slab test per node; an axis the ray does not move along only checks the origin.
    const float inv[2] = {dir.x != 0 ? 1 / dir.x : 0, dir.y != 0 ? 1 / dir.y : 0};
    const float o[2] = {origin.x, origin.y};
    const bool moves[2] = {dir.x != 0, dir.y != 0};
    auto crosses = [&](const Aabb& b) {
        const float lo[2] = {b.lo.x, b.lo.y}, hi[2] = {b.hi.x, b.hi.y};
        float t0 = 0, t1 = maxDistance;
        for (int a = 0; a < 2; ++a) {
            if (!moves[a]) {
                if (o[a] < lo[a] || o[a] > hi[a]) return false;
                continue;
            }
            float ta = (lo[a] - o[a]) * inv[a], tb = (hi[a] - o[a]) * inv[a];
            if (ta > tb) std::swap(ta, tb);
            t0 = std::max(t0, ta);
            t1 = std::min(t1, tb);
            if (t0 > t1) return false;
        }
        return true;
    };
    if (!crosses(nodes_[root_].box)) return;
    Stack stack;  // as in query()
    stack.push(root_);
    while (!stack.empty()) {
        const Node& n = nodes_[stack.pop()];
        if (n.isLeaf()) {
            if (!fn(n.child2)) return;
            continue;
        }
        const Node& c1 = nodes_[n.child1];
        const bool in1 = crosses(c1.box);
        const bool in2 = crosses(nodes_[n.child2].box);
        if (in2) stack.push(n.child2);
        if (in1 && c1.isLeaf()) {
            if (!fn(c1.child2)) return;
        } else if (in1) {
            stack.push(n.child1);
        }
    }
}

}  // namespace eng
