#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

Transform& Component::transform() const {
    return owner_->transform();
}

Engine& Component::engine() const {
    return owner_->engine();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!destroying_) engine().refreshActivation(*owner_);
}

bool Component::isActiveAndEnabled() const {
    return live_ && !destroying_;
}

std::string Component::typeName() const {
    if (const std::string* declared = TypeRegistry::global().nameOf(*this)) return *declared;
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string s = status == 0 && name ? name.get() : mangled;
    // Drop namespaces: "game::ItemMover" reads as "ItemMover".
    if (auto pos = s.rfind("::"); pos != std::string::npos) s = s.substr(pos + 2);
    return s;
}

void Component::watchTransform() {
    if (watching_) return;
    watching_ = true;
    ++owner_->transformWatchers_;
}

}  // namespace eng
