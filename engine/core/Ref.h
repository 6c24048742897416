// Ref<T>: a reference held across frames to a scene object, its transform, or a component.
//
// It stores a generational id, never a pointer, so it cannot dangle: once the target is freed
// (or if the scene never set it) get() returns nullptr and operator-> throws MissingReference.
// The engine catches that at the boundary of the running handler, logs one line naming the
// holder, the field and the frame, and goes on with the rest of the frame. Test with
// `if (ref)` before use where a missing target is normal.
#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ids.h"

namespace eng {

// Thrown when a missing reference is dereferenced; carries the field's name.
class MissingReference : public std::exception {
  public:
    explicit MissingReference(const char* field) : field_(field ? field : "?") {}
    const char* what() const noexcept override { return field_; }
    const char* field() const { return field_; }

  private:
    const char* field_;
};

GameObject* resolveObject(ObjectId id);
Component* resolveComponent(ComponentId id);

template <typename T>
class Ref {
    static constexpr bool kIsObject = std::is_same_v<T, GameObject>;
    static constexpr bool kIsTransform = std::is_same_v<T, Transform>;
    using Id = std::conditional_t<kIsObject || kIsTransform, ObjectId, ComponentId>;

  public:
    Ref() = default;
    // `field` names the holder's field in diagnostics; it must be a string literal.
    explicit Ref(const char* field) : field_(field) {}
    Ref(T* target) { set(target); }
    Ref(T& target) { set(&target); }
    Ref(const Ref& o) : id_(o.id_), field_(o.field_) {}
    // Assignment takes the target only: the field keeps its own name.
    Ref& operator=(const Ref& o) {
        id_ = o.id_;
        return *this;
    }
    Ref& operator=(T* target) {
        set(target);
        return *this;
    }
    Ref& operator=(T& target) {
        set(&target);
        return *this;
    }

    T* get() const {
        if (!id_) return nullptr;
        if constexpr (kIsObject) {
            return resolveObject(id_);
        } else if constexpr (kIsTransform) {
            GameObject* o = resolveObject(id_);
            return o ? &o->transform() : nullptr;
        } else {
            Component* c = resolveComponent(id_);
            ENG_ASSERT(!c || dynamic_cast<T*>(c),
                       "a handle resolves to a component of another type");
            return static_cast<T*>(c);
        }
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &require(); }
    T& operator*() const { return require(); }
    T& require() const {
        T* p = get();
        if (!p) throw MissingReference(field_);
        return *p;
    }

    void reset() { id_ = {}; }
    Id id() const { return id_; }
    void setId(Id id) { id_ = id; }
    const char* field() const { return field_; }
    void setField(const char* f) { field_ = f; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  private:
    void set(T* target) {
        if (!target) {
            id_ = {};
        } else if constexpr (kIsObject) {
            id_ = target->id();
        } else if constexpr (kIsTransform) {
            id_ = target->gameObject().id();
        } else {
            id_ = target->id();
        }
    }

    Id id_;
    const char* field_ = nullptr;
};

}  // namespace eng
