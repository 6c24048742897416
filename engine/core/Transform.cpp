#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/Engine.h"

namespace eng {

void Transform::markDirty() {
    if (dirty_) return;  // a dirty transform's subtree is dirty already
    dirty_ = true;
    if (owner_.transformWatchers_ > 0)
        for (auto& c : owner_.components_)
            if (c->watching_ && !c->destroying_) c->onTransformChanged();
    for (ObjectId id : children_)
        if (GameObject* c = owner_.engine().object(id)) c->transform_.markDirty();
}

const Mat4& Transform::localToWorld() const {
    if (dirty_) {
        Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
        if (const Transform* p = parent()) {
            world_ = p->localToWorld() * local;
            worldRotation_ = (p->rotation() * localRotation_).normalized();
        } else {
            world_ = local;
            worldRotation_ = localRotation_;
        }
        dirty_ = false;
    }
    return world_;
}

Quat Transform::rotation() const {
    localToWorld();
    return worldRotation_;
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markDirty();
}

void Transform::setPosition(Vec3 p) {
    const Transform* parent = this->parent();
    setLocalPosition(parent ? parent->inverseTransformPoint(p) : p);
}

void Transform::setLocalRotation(Quat q) {
    localRotation_ = q.normalized();
    markDirty();
}

void Transform::setRotation(Quat q) {
    const Transform* parent = this->parent();
    setLocalRotation(parent ? parent->rotation().inverse() * q : q);
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    markDirty();
}

Vec3 Transform::lossyScale() const {
    // Length of each world axis, signed by the local scale's own sign.
    const Mat4& m = localToWorld();
    auto axis = [&](int i, float local) {
        float len = m.column(i).length();
        return local < 0 ? -len : len;
    };
    return {axis(0, localScale_.x), axis(1, localScale_.y), axis(2, localScale_.z)};
}

Transform* Transform::parent() const {
    GameObject* p = owner_.engine().object(parent_);
    return p ? &p->transform_ : nullptr;
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    GameObject* c = owner_.engine().object(children_[index]);
    return c ? &c->transform_ : nullptr;
}

int Transform::siblingIndex() const {
    const auto& list = parent() ? parent()->children_ : owner_.engine().roots_;
    auto it = std::find(list.begin(), list.end(), owner_.id());
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::setSiblingIndex(int index) {
    auto& list = parent() ? parent()->children_ : owner_.engine().roots_;
    std::erase(list, owner_.id());
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, owner_.id());
    owner_.engine().treeChanged();
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

void Transform::setParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent()) {
        // Same parent: still moves to the end of the child list, like any re-parenting.
        if (newParent) setSiblingIndex(newParent->childCount());
        return;
    }
    if (newParent && newParent->isChildOf(*this)) return;  // would make a cycle
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    owner_.engine().setParent(owner_, newParent ? &newParent->gameObject() : nullptr);
    if (keepWorld) {
        if (newParent) {
            Vec3 ps = newParent->lossyScale();
            auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
            localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y),
                           div(worldScale.z, ps.z)};
            localRotation_ = (newParent->rotation().inverse() * worldRot).normalized();
            localPosition_ = newParent->inverseTransformPoint(worldPos);
        } else {
            localScale_ = worldScale;
            localRotation_ = worldRot;
            localPosition_ = worldPos;
        }
    }
    markDirty();
    // Under a parent that is being destroyed it is part of that subtree now, and goes with it.
    if (newParent && newParent->gameObject().isDestroying())
        owner_.engine().destroy(owner_);
    else
        owner_.engine().refreshActivation(owner_);
}

}  // namespace eng
