#include "engine/physics/AabbTree.h"

#include "engine/core/Assert.h"

namespace eng {

int AabbTree::allocateNode() {
    if (free_ == kNull) {
        nodes_.emplace_back();
        return static_cast<int>(nodes_.size() - 1);
    }
    int id = free_;
    free_ = nodes_[id].parent;
    nodes_[id] = Node{};
    return id;
}

void AabbTree::freeNode(int node) {
    nodes_[node].parent = free_;
    nodes_[node].height = -1;
    free_ = node;
}

int AabbTree::createLeaf(const Aabb& tight, int payload) {
    int id = allocateNode();
    nodes_[id].box = tight.grown(kMargin);
    nodes_[id].child2 = payload;
    insertLeaf(id);
    ++leafCount_;
    return id;
}

void AabbTree::destroyLeaf(int node) {
    ENG_ASSERT(node >= 0 && node < static_cast<int>(nodes_.size()) && nodes_[node].isLeaf(),
               "destroying a node that is not a leaf of this tree");
    removeLeaf(node);
    freeNode(node);
    --leafCount_;
}

bool AabbTree::moveLeaf(int node, const Aabb& tight) {
    if (nodes_[node].box.contains(tight)) {
        // A leaf that shrank would keep dragging in false candidates: refit it once its fat
        // box outgrows twice the margin. A mere move inside the fat box never gets here.
        Aabb loose = tight.grown(2 * kMargin);
        if (loose.contains(nodes_[node].box)) return false;
    }
    removeLeaf(node);
    nodes_[node].box = tight.grown(kMargin);
    insertLeaf(node);
    return true;
}

// Walks down to the sibling that makes the new parent's box grow least (perimeter as the
// cost, which is what queries pay), then walks back up refitting and rebalancing.
void AabbTree::insertLeaf(int leaf) {
    ++insertsSinceRebuild_;
    if (root_ == kNull) {
        root_ = leaf;
        nodes_[leaf].parent = kNull;
        return;
    }
    const Aabb leafBox = nodes_[leaf].box;
    int index = root_;
    while (!nodes_[index].isLeaf()) {
        const Node& n = nodes_[index];
        const float area = n.box.perimeter();
        const float combined = Aabb::combine(n.box, leafBox).perimeter();
        const float cost = 2 * combined;  // a new parent above this node
        const float inherited = 2 * (combined - area);
        auto descendCost = [&](int child) {
            const Node& c = nodes_[child];
            float grown = Aabb::combine(leafBox, c.box).perimeter();
            return (c.isLeaf() ? grown : grown - c.box.perimeter()) + inherited;
        };
        const float cost1 = descendCost(n.child1), cost2 = descendCost(n.child2);
        if (cost < cost1 && cost < cost2) break;
        index = cost1 < cost2 ? n.child1 : n.child2;
    }

    const int sibling = index;
    const int newParent = allocateNode();  // may move nodes_: no references held across it
    const int oldParent = nodes_[sibling].parent;
    Node& p = nodes_[newParent];
    p.parent = oldParent;
    p.box = Aabb::combine(leafBox, nodes_[sibling].box);
    p.height = nodes_[sibling].height + 1;
    p.child1 = sibling;
    p.child2 = leaf;
    if (oldParent != kNull) {
        Node& op = nodes_[oldParent];
        (op.child1 == sibling ? op.child1 : op.child2) = newParent;
    } else {
        root_ = newParent;
    }
    nodes_[sibling].parent = newParent;
    nodes_[leaf].parent = newParent;
    refit(nodes_[leaf].parent);
}

void AabbTree::removeLeaf(int leaf) {
    if (leaf == root_) {
        root_ = kNull;
        return;
    }
    const int parent = nodes_[leaf].parent;
    const int grand = nodes_[parent].parent;
    const int sibling =
        nodes_[parent].child1 == leaf ? nodes_[parent].child2 : nodes_[parent].child1;
    freeNode(parent);
    if (grand == kNull) {
        root_ = sibling;
        nodes_[sibling].parent = kNull;
        return;
    }
    Node& g = nodes_[grand];
    (g.child1 == parent ? g.child1 : g.child2) = sibling;
    nodes_[sibling].parent = grand;
    refit(grand);
}

// From `index` to the root: rebalance, then recompute height and box.
void AabbTree::refit(int index) {
    while (index != kNull) {
        index = balance(index);
        Node& n = nodes_[index];
        const Node& c1 = nodes_[n.child1];
        const Node& c2 = nodes_[n.child2];
        n.height = 1 + std::max(c1.height, c2.height);
        n.box = Aabb::combine(c1.box, c2.box);
        index = n.parent;
    }
}

// One rotation when the children's heights differ by more than one; returns the index of the
// node now at a's place.
int AabbTree::balance(int iA) {
    Node& a = nodes_[iA];
    if (a.isLeaf() || a.height < 2) return iA;
    const int iB = a.child1, iC = a.child2;
    Node& b = nodes_[iB];
    Node& c = nodes_[iC];
    const int diff = c.height - b.height;
    if (diff >= -1 && diff <= 1) return iA;

    // Lift the taller child `up` (c when diff > 1, else b) into a's place; a keeps the other
    // child and takes the shorter of up's children.
    const int iUp = diff > 1 ? iC : iB;
    Node& up = nodes_[iUp];
    const int iF = up.child1, iG = up.child2;
    Node& f = nodes_[iF];
    Node& g = nodes_[iG];

    up.child1 = iA;
    up.parent = a.parent;
    a.parent = iUp;
    if (up.parent != kNull) {
        Node& pp = nodes_[up.parent];
        (pp.child1 == iA ? pp.child1 : pp.child2) = iUp;
    } else {
        root_ = iUp;
    }

    const int iKeep = f.height > g.height ? iF : iG;  // stays under up
    const int iMove = f.height > g.height ? iG : iF;  // goes under a
    Node& keep = nodes_[iKeep];
    Node& move = nodes_[iMove];
    up.child2 = iKeep;
    if (diff > 1)
        a.child2 = iMove;  // a keeps b as child1
    else
        a.child1 = iMove;  // a keeps c as child2
    move.parent = iA;
    const Node& other = nodes_[diff > 1 ? iB : iC];
    a.box = Aabb::combine(other.box, move.box);
    a.height = 1 + std::max(other.height, move.height);
    up.box = Aabb::combine(a.box, keep.box);
    up.height = 1 + std::max(a.height, keep.height);
    return iUp;
}

void AabbTree::rebuild() {
    std::vector<Node> old;
    old.swap(nodes_);
    std::vector<int> leaves;
    leaves.reserve(leafCount_);
    for (int i = 0; i < static_cast<int>(old.size()); ++i)
        if (old[i].height == 0) leaves.push_back(i);
    nodes_.reserve(leaves.size() * 2);
    free_ = kNull;
    root_ = leaves.empty() ? kNull : build(old, leaves, 0, leaves.size(), kNull);
    insertsSinceRebuild_ = 0;
    ENG_ASSERT(static_cast<int>(leaves.size()) == leafCount_ && validate(),
               "a rebuilt tree keeps every leaf, its parent links, heights and boxes");
}

// Pre-order: a node, then its first subtree, then its second, so the first child sits right
// after its parent.
int AabbTree::build(std::vector<Node>& old, std::vector<int>& leaves, size_t begin, size_t end,
                    int parent) {
    const int id = static_cast<int>(nodes_.size());
    if (end - begin == 1) {
        nodes_.push_back(old[leaves[begin]]);
        nodes_[id].parent = parent;
        return id;
    }
    nodes_.emplace_back();
    auto centre = [&](int leaf, int axis) {
        const Aabb& b = old[leaf].box;
        return axis == 0 ? b.lo.x + b.hi.x : b.lo.y + b.hi.y;
    };
    Vec2 lo{centre(leaves[begin], 0), centre(leaves[begin], 1)}, hi = lo;
    for (size_t i = begin; i < end; ++i) {
        const float x = centre(leaves[i], 0), y = centre(leaves[i], 1);
        lo = {std::min(lo.x, x), std::min(lo.y, y)};
        hi = {std::max(hi.x, x), std::max(hi.y, y)};
    }
    const int axis = hi.x - lo.x >= hi.y - lo.y ? 0 : 1;
    const size_t mid = begin + (end - begin) / 2;
    std::nth_element(leaves.begin() + begin, leaves.begin() + mid, leaves.begin() + end,
                     [&](int a, int b) { return centre(a, axis) < centre(b, axis); });
    const int c1 = build(old, leaves, begin, mid, id);
    const int c2 = build(old, leaves, mid, end, id);
    Node& n = nodes_[id];
    n.parent = parent;
    n.child1 = c1;
    n.child2 = c2;
    n.height = 1 + std::max(nodes_[c1].height, nodes_[c2].height);
    n.box = Aabb::combine(nodes_[c1].box, nodes_[c2].box);
    return id;
}

int AabbTree::validateNode(int node, bool& ok) const {
    const Node& n = nodes_[node];
    if (n.isLeaf()) {
        if (n.height != 0) ok = false;
        return 1;
    }
    const Node& c1 = nodes_[n.child1];
    const Node& c2 = nodes_[n.child2];
    if (c1.parent != node || c2.parent != node) ok = false;
    if (n.height != 1 + std::max(c1.height, c2.height)) ok = false;
    if (!n.box.contains(c1.box) || !n.box.contains(c2.box)) ok = false;
    return validateNode(n.child1, ok) + validateNode(n.child2, ok);
}

bool AabbTree::validate() const {
    if (root_ == kNull) return leafCount_ == 0;
    bool ok = nodes_[root_].parent == kNull;
    int leaves = validateNode(root_, ok);
    return ok && leaves == leafCount_;
}

}  // namespace eng
