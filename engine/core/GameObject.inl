// Template bodies of GameObject that walk the tree.
#pragma once

namespace eng {

template <typename Fn>
bool GameObject::visitTree(bool includeInactive, Fn&& fn) const {
    if (!includeInactive && !activeSelf_) return true;
    if (!fn(*this)) return false;
    for (int i = 0; i < transform_.childCount(); ++i) {
        Transform* c = transform_.child(i);
        if (c && !c->gameObject().visitTree(includeInactive, fn)) return false;
    }
    return true;
}

template <typename T>
T* GameObject::getComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* c = t->gameObject().getComponent<T>()) return c;
    return nullptr;
}

}  // namespace eng
