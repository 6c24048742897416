#include "engine/core/TypeRegistry.h"

#include "engine/Engine.h"

namespace eng {

const Operation* TypeInfo::findOperation(std::string_view name) const {
    auto it = operations.find(name);
    return it == operations.end() ? nullptr : &it->second;
}

TypeRegistry& TypeRegistry::global() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
}

const std::string* TypeRegistry::nameOf(const Component& c) const {
    auto it = byType_.find(std::type_index(typeid(c)));
    return it == byType_.end() ? nullptr : &it->second;
}

const std::string* TypeRegistry::nameOf(const std::type_info& type) const {
    auto it = byType_.find(std::type_index(type));
    return it == byType_.end() ? nullptr : &it->second;
}

std::vector<std::string> TypeRegistry::names() const {
    std::vector<std::string> out;
    for (auto& [n, _] : byName_) out.push_back(n);
    return out;
}

OperationRef TypeRegistry::findOperation(std::string_view call, std::string* problem) const {
    auto say = [&](std::string why) {
        if (problem) *problem = std::move(why);
        return OperationRef{};
    };
    const auto dot = call.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == call.size())
        return say("expected \"Type.Operation\", got \"" + std::string(call) + "\"");
    const std::string_view typeName = call.substr(0, dot), opName = call.substr(dot + 1);
    const TypeInfo* type = find(typeName);
    if (!type) return say("unknown component type \"" + std::string(typeName) + "\"");
    const Operation* op = type->findOperation(opName);
    if (!op) {
        std::string known;
        for (auto& [n, _] : type->operations) known += (known.empty() ? "" : ", ") + n;
        return say(type->name + " has no operation \"" + std::string(opName) + "\"" +
                   (known.empty() ? " (it registers none)" : " (it has " + known + ")"));
    }
    return {type, op};
}

Component* operationTarget(GameObject& object, const OperationRef& op) {
    if (!op) return nullptr;
    for (auto& c : object.components())
        if (!c->isDestroying() && op.type->isInstance(c.get())) return c.get();
    return nullptr;
}

bool callOperation(Engine& engine, GameObject& object, std::string_view call) {
    std::string problem;
    OperationRef op = TypeRegistry::global().findOperation(call, &problem);
    const std::string what = "Operations: " + std::string(call) + " on " + object.path() + ": ";
    if (!op) {
        engine.log().write(what + problem);
        return false;
    }
    if (object.isDestroying()) {
        engine.log().write(what + "the object is being destroyed");
        return false;
    }
    Component* target = operationTarget(object, op);
    if (!target) {
        engine.log().write(what + "the object has no " + op.type->name);
        return false;
    }
    if (!target->isActiveAndEnabled()) {
        engine.log().write(what + "its " + op.type->name + " is disabled or inactive");
        return false;
    }
    engine.runHandler(target->id(), [&] { (*op.call)(*target); });
    return true;
}

}  // namespace eng
