// Components live on a GameObject, in its ordered list. Every handler is optional; the engine
// calls them as the lifecycle of the object and the component demands:
//
//   onCreate    once, when the object is first active in the hierarchy
//   onEnable    each time the component becomes enabled and its object active in the hierarchy
//   onDisable   each time that stops, and before destruction
//   onStart     once, before the first onUpdate
//   onUpdate    once a frame while enabled
//   onDestroy   when the component is freed at the end of the frame it was destroyed in
//
// plus physics contacts and pointer presses on the object's own collider. Within a phase,
// components run in scene order (depth-first object order, then component order).
#pragma once

#include <string>

#include "engine/Ids.h"

namespace eng {

class GameObject;
class Transform;
class Engine;
class Collider;
class FieldVisitor;

class Component {
  public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;
    ComponentId id() const { return id_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled, object active in the hierarchy, and not being destroyed.
    bool isActiveAndEnabled() const;
    bool isDestroying() const { return destroying_; }

    // The registered type name (see TypeRegistry), else the C++ class name.
    std::string typeName() const;

    // Lists the fields a scene may set (see Fields.h).
    virtual void declareFields(FieldVisitor&) {}

  protected:
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionStay(Collider&) {}
    virtual void onPointerDown() {}
    virtual void onPointerDrag() {}
    virtual void onPointerUp() {}
    // Called after the object's world transform changed, for components that asked for it
    // with watchTransform().
    virtual void onTransformChanged() {}
    void watchTransform();

  private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;
    friend class ContactManager;
    friend class PointerPresses;

    GameObject* owner_ = nullptr;
    ComponentId id_;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;  // onEnable ran and onDisable has not yet
    bool destroying_ = false;
    bool watching_ = false;
};

}  // namespace eng
