// Component types by their declared names, for scene files, dumps and logs, and the operations
// each type lets scenes call by name ("Mirror.KItchenFunction").
//
// Registration is explicit (registerEngineTypes(), and the game's own), never by static
// initialisers, so nothing depends on what the linker keeps:
//
//   registry.add<Mirror>("Mirror")
//       .operation("KItchenFunction", &Mirror::KItchenFunction)   // void(), no arguments
//       .operation("Reset", &Mirror::Reset);
//
// A scene names an operation as "Type.Operation": a Button's onClick targets, an animation
// clip's events. Code and tools call one with callOperation.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"

namespace eng {

class Engine;

using Operation = std::function<void(Component&)>;

struct TypeInfo {
    std::string name;
    std::type_index type;
    std::function<Component&(GameObject&)> add;  // adds a default-made one to an object
    bool (*isInstance)(Component*) = nullptr;    // the component is of this type (or derived)
    const std::type_info* cppType = nullptr;
    std::map<std::string, Operation, std::less<>> operations;

    const Operation* findOperation(std::string_view name) const;
};

// An operation found by its "Type.Operation" name.
struct OperationRef {
    const TypeInfo* type = nullptr;
    const Operation* call = nullptr;
    explicit operator bool() const { return call != nullptr; }
};

// The handle add<T>() returns, to declare T's operations.
template <typename T>
class TypeRegistration {
  public:
    explicit TypeRegistration(TypeInfo& info) : info_(info) {}
    // `fn` is a no-argument member function of T returning void (or anything callable on T&).
    template <typename Fn>
    TypeRegistration& operation(std::string name, Fn fn) {
        info_.operations.insert_or_assign(
            std::move(name), [fn](Component& c) { std::invoke(fn, static_cast<T&>(c)); });
        return *this;
    }

  private:
    TypeInfo& info_;
};

class TypeRegistry {
  public:
    static TypeRegistry& global();

    // Registering a name again replaces the entry, operations included.
    template <typename T>
    TypeRegistration<T> add(std::string name) {
        TypeInfo info{name,
                      std::type_index(typeid(T)),
                      [](GameObject& o) -> Component& { return o.addComponent<T>(); },
                      [](Component* c) { return dynamic_cast<T*>(c) != nullptr; },
                      &typeid(T),
                      {}};
        byType_.insert_or_assign(info.type, info.name);
        auto it = byName_.insert_or_assign(std::move(name), std::move(info)).first;
        return TypeRegistration<T>(it->second);
    }
    const TypeInfo* find(std::string_view name) const;
    // The declared name of a component's dynamic type, or null if unregistered.
    const std::string* nameOf(const Component& c) const;
    // The declared name of a component type, or null if unregistered.
    const std::string* nameOf(const std::type_info& type) const;
    std::vector<std::string> names() const;

    // "Type.Operation"; on failure empty, with `problem` saying what is unknown.
    OperationRef findOperation(std::string_view call, std::string* problem = nullptr) const;

  private:
    std::map<std::string, TypeInfo, std::less<>> byName_;
    std::map<std::type_index, std::string> byType_;
};

// The first live component on `object` of the operation's type (derived types count).
Component* operationTarget(GameObject& object, const OperationRef& op);

// Calls "Type.Operation" on the first component of that type on `object`, as a handler of that
// component (a missing reference inside ends only the call, with its log line). Returns false,
// with one log line, when the name is unknown, the object has no such component, or the object
// is being destroyed, or the component is disabled or its object inactive.
bool callOperation(Engine& engine, GameObject& object, std::string_view call);

}  // namespace eng
