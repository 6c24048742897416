// A scene object: name, tag, physics layer, active flag, transform and an ordered list of
// components. Objects are made and owned by the Engine; user code holds Ref<GameObject> for
// anything that outlives one call.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ids.h"
#include "engine/core/Transform.h"

namespace eng {

class Engine;

class GameObject {
  public:
    GameObject(Engine& engine, ObjectId id, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Engine& engine() const { return engine_; }
    ObjectId id() const { return id_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }
    // Physics layer index (see Engine::layerIndex for names).
    int layer() const { return layer_; }
    void setLayer(int layer);
    const std::string& layerName() const;
    void setLayerName(std::string_view name);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // True from the destroy call until the object is freed at the end of the frame.
    bool isDestroying() const { return destroying_; }
    // Survives scene changes (the object must be a root).
    void keepAcrossScenes() { keepAcrossScenes_ = true; }
    bool keptAcrossScenes() const { return keepAcrossScenes_; }

    // "Root/Child/Grandchild", for diagnostics and dumps.
    std::string path() const;

    template <typename T, typename... A>
    T& addComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        c->handlers_ = Component::handlersOf<T>();
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <typename T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroying()) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroying()) out.push_back(t);
        return out;
    }
    // This object and its descendants, depth first.
    template <typename T>
    T* getComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        visitTree(includeInactive, [&](const GameObject& o) {
            if (!found) found = o.getComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        visitTree(includeInactive, [&](const GameObject& o) {
            for (T* t : o.getComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <typename T>
    T* getComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls fn(object) depth first from this one; fn returns false to stop. Inactive subtrees
    // are skipped unless includeInactive.
    template <typename Fn>
    bool visitTree(bool includeInactive, Fn&& fn) const;

  private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    void attach(std::unique_ptr<Component> c);

    Engine& engine_;
    ObjectId id_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroying_ = false;
    bool keepAcrossScenes_ = false;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    int sceneOrder_ = 0;
    int transformWatchers_ = 0;  // components that want to hear when the world transform moves
};

}  // namespace eng

#include "engine/core/GameObject.inl"
