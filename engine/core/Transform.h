// Position, rotation and scale of a scene object, and its place in the object tree.
//
// Local values are stored; world values are derived from the parents and cached until something
// above or at this transform changes. Euler angles are degrees applied about z, then x, then y,
// and read back in [0, 360).
#pragma once

#include <vector>

#include "engine/core/Ids.h"
#include "engine/core/Math.h"

namespace eng {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    Vec3 position() const { return localToWorld().translation(); }
    void setPosition(Vec3 p);

    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q);
    Quat rotation() const;
    void setRotation(Quat q);
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 deg) { setLocalRotation(Quat::euler(deg)); }
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 deg) { setRotation(Quat::euler(deg)); }

    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);
    // World scale, ignoring any skew that rotated parents with uneven scale introduce.
    Vec3 lossyScale() const;

    const Mat4& localToWorld() const;
    Mat4 worldToLocal() const { return localToWorld().inverseAffine(); }
    Vec3 transformPoint(Vec3 local) const { return localToWorld().transformPoint(local); }
    Vec3 inverseTransformPoint(Vec3 world) const { return worldToLocal().transformPoint(world); }

    // Hierarchy. A raw Transform* returned here is a borrow for the current call.
    Transform* parent() const;
    // Appends this transform as the new last child of `parent` (nullptr: a scene root). Keeps the
    // world position, rotation and scale when `keepWorld` is true.
    void setParent(Transform* parent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    bool isChildOf(const Transform& ancestor) const;
    const std::vector<ObjectId>& childIds() const { return children_; }
    ObjectId parentId() const { return parent_; }

  private:
    friend class Engine;
    void markDirty();

    GameObject& owner_;
    ObjectId parent_;
    std::vector<ObjectId> children_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1, 1, 1};
    mutable Mat4 world_;
    mutable Quat worldRotation_;
    mutable bool dirty_ = true;
};

}  // namespace eng
