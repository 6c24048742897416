#include "engine/core/GameObject.h"

#include "engine/Engine.h"

namespace eng {

GameObject::GameObject(Engine& engine, ObjectId id, std::string name)
    : engine_(engine), id_(id), name_(std::move(name)) {}

GameObject::~GameObject() = default;

const std::string& GameObject::layerName() const {
    return engine_.layerName(layer_);
}

void GameObject::setLayer(int layer) {
    if (layer_ == layer) return;
    layer_ = layer;
    engine_.physics().layerChanged(*this);
}

void GameObject::setLayerName(std::string_view name) {
    setLayer(engine_.layerIndex(name));
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (!destroying_) engine_.refreshActivation(*this);
}

std::string GameObject::path() const {
    std::string p = name_;
    for (const Transform* t = transform_.parent(); t; t = t->parent())
        p = t->gameObject().name() + "/" + p;
    return p;
}

void GameObject::attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    engine_.registerComponent(*this, ref);
    components_.push_back(std::move(c));
    engine_.componentAdded(*this, ref);
}

}  // namespace eng
