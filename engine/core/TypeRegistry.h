// Component types by their declared names, for scene files, dumps and logs.
//
// Registration is explicit (registerEngineTypes(), and the game's own), never by static
// initialisers, so nothing depends on what the linker keeps.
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

struct TypeInfo {
    std::string name;
    std::type_index type;
    std::function<Component&(GameObject&)> add;  // adds a default-made one to an object
};

class TypeRegistry {
  public:
    static TypeRegistry& global();

    template <typename T>
    void add(std::string name) {
        TypeInfo info{name, std::type_index(typeid(T)),
                      [](GameObject& o) -> Component& { return o.addComponent<T>(); }};
        byType_.insert_or_assign(info.type, info.name);
        byName_.insert_or_assign(std::move(name), std::move(info));
    }
    const TypeInfo* find(std::string_view name) const;
    // The declared name of a component's dynamic type, or null if unregistered.
    const std::string* nameOf(const Component& c) const;
    // The declared name of a component type, or null if unregistered.
    const std::string* nameOf(const std::type_info& type) const;
    std::vector<std::string> names() const;

  private:
    std::map<std::string, TypeInfo, std::less<>> byName_;
    std::map<std::type_index, std::string> byType_;
};

}  // namespace eng
