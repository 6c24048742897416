// Scene fields: each component type declares the fields a scene may set, once, and the same
// declaration serves loading, saving and dumping.
//
//   void Lamp::declareFields(FieldVisitor& f) {
//       f("isOn", isOn);               // bool, int, float, std::string, Vec2, Vec3, Color
//       f("bulb", bulb);               // Ref<GameObject>, Ref<Transform>, Ref<SomeComponent>
//       f("onSprite", onSprite);       // const Sprite* (any Asset subclass): by name
//       f("mode", mode);               // an enum with enumNames(Mode) found by lookup
//       f("points", points);           // std::vector of any of these, or of records that
//   }                                  //   have `void declareFields(FieldVisitor&)`
//
// Names are the ones the game's design gives, letter for letter.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class FieldVisitor;

// A reference field seen through the visitor: which kind of target it takes and its id.
struct RefField {
    enum class Kind { Object, Transform, Component };
    Kind kind;
    ObjectId* objectId = nullptr;           // Object and Transform kinds
    ComponentId* componentId = nullptr;     // Component kind
    const std::type_info* type = nullptr;   // the component type it holds
    bool (*accepts)(Component*) = nullptr;  // true if the component is of that type
};

// An asset field: its kind ("sprite", "audio", ...) and where the pointer lives.
struct AssetField {
    const char* kind;
    const Asset** slot;
    const Asset* (*check)(const Asset*);  // the asset if it is of the field's type, else null
};

// A list field seen through the visitor.
class ListField {
  public:
    virtual ~ListField() = default;
    virtual size_t size() const = 0;
    virtual void resize(size_t n) = 0;
    // Visits element i as a field named `name` (the visitor's own element name, e.g. "[3]").
    virtual void visitElement(size_t i, const char* name, FieldVisitor& v) = 0;
};

// A record (a plain struct with declareFields) seen through the visitor.
class RecordField {
  public:
    virtual ~RecordField() = default;
    virtual void visitFields(FieldVisitor& v) = 0;
};

template <typename T>
concept HasFields = requires(T& t, FieldVisitor& v) {
    t.declareFields(v);
};

template <typename T>
concept HasEnumNames = std::is_enum_v<T> && requires(T t) {
    { enumNames(t) } -> std::convertible_to<std::span<const char* const>>;
};

template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {};
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

class FieldVisitor {
  public:
    virtual ~FieldVisitor() = default;

    virtual void visit(const char* name, bool& v) = 0;
    virtual void visit(const char* name, int& v) = 0;
    virtual void visit(const char* name, float& v) = 0;
    virtual void visit(const char* name, std::string& v) = 0;
    virtual void visit(const char* name, Vec2& v) = 0;
    virtual void visit(const char* name, Vec3& v) = 0;
    virtual void visit(const char* name, Color& v) = 0;
    // `value` indexes `names`.
    virtual void visitEnum(const char* name, int& value, std::span<const char* const> names) = 0;
    virtual void visitRef(const char* name, const RefField& ref) = 0;
    virtual void visitAsset(const char* name, const AssetField& asset) = 0;
    virtual void visitList(const char* name, ListField& list) = 0;
    virtual void visitRecord(const char* name, RecordField& record) = 0;
    // A declareFields that checks what it was given refuses a value here: a reader fails with
    // the problem, naming the field; other visitors ignore it.
    virtual void reject(const char* /*name*/, const std::string& /*problem*/) {}

    // The typed front door used by declareFields.
    template <typename T>
    void operator()(const char* name, T& value);
};

namespace detail {

// `listName` is the declared name (a string literal): element references keep it as their
// field name, since the visitor's element names ("[3]") live only for the visit.
template <typename T>
class VectorList final : public ListField {
  public:
    VectorList(std::vector<T>& v, const char* listName) : v_(v), listName_(listName) {}
    size_t size() const override { return v_.size(); }
    void resize(size_t n) override { v_.resize(n); }
    void visitElement(size_t i, const char* name, FieldVisitor& f) override {
        if constexpr (std::is_same_v<T, bool>) {
            bool b = v_[i];  // std::vector<bool> hands out proxies
            f(name, b);
            v_[i] = b;
        } else if constexpr (IsRef<T>::value) {
            f(name, v_[i]);
            v_[i].setField(listName_);
        } else if constexpr (IsVector<T>::value) {
            VectorList<typename T::value_type> inner(v_[i], listName_);
            f.visitList(name, inner);
        } else {
            f(name, v_[i]);
        }
    }

  private:
    std::vector<T>& v_;
    const char* listName_;
};

template <typename T>
class StructRecord final : public RecordField {
  public:
    explicit StructRecord(T& t) : t_(t) {}
    void visitFields(FieldVisitor& v) override { t_.declareFields(v); }

  private:
    T& t_;
};

}  // namespace detail

template <typename T>
void FieldVisitor::operator()(const char* name, T& value) {
    if constexpr (IsRef<T>::value) {
        value.setField(name);
        using Target = std::remove_pointer_t<decltype(value.get())>;
        RefField r;
        if constexpr (std::is_same_v<Target, GameObject> || std::is_same_v<Target, Transform>) {
            r.kind = std::is_same_v<Target, GameObject> ? RefField::Kind::Object
                                                        : RefField::Kind::Transform;
            ObjectId id = value.id();
            r.objectId = &id;
            visitRef(name, r);
            value.setId(id);
        } else {
            r.kind = RefField::Kind::Component;
            ComponentId id = value.id();
            r.componentId = &id;
            r.type = &typeid(Target);
            r.accepts = [](Component* c) { return dynamic_cast<Target*>(c) != nullptr; };
            visitRef(name, r);
            value.setId(id);
        }
    } else if constexpr (IsVector<T>::value) {
        detail::VectorList<typename T::value_type> list(value, name);
        visitList(name, list);
    } else if constexpr (HasEnumNames<T>) {
        int v = static_cast<int>(value);
        visitEnum(name, v, enumNames(value));
        value = static_cast<T>(v);
    } else if constexpr (HasFields<T>) {
        detail::StructRecord<T> rec(value);
        visitRecord(name, rec);
    } else if constexpr (std::is_pointer_v<T> &&
                         std::is_base_of_v<Asset, std::remove_cv_t<std::remove_pointer_t<T>>>) {
        using A = std::remove_cv_t<std::remove_pointer_t<T>>;
        const Asset* a = value;
        AssetField f{A::kKind, &a, [](const Asset* x) -> const Asset* {
                         return dynamic_cast<const A*>(x) ? x : nullptr;
                     }};
        visitAsset(name, f);
        value = static_cast<T>(a);
    } else {
        visit(name, value);
    }
}

}  // namespace eng
