#include "engine/core/ComponentList.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Component.h"

namespace eng {

void ComponentList::adopt(Engine& engine) {
    if (engine_ == &engine) return;
    engine_ = &engine;
    members_.clear();
}

void ComponentList::add(const Component& c) {
    adopt(c.engine());
    if (std::find(members_.begin(), members_.end(), c.id()) == members_.end())
        members_.push_back(c.id());
}

void ComponentList::remove(const Component& c) {
    if (engine_ != &c.engine()) return;
    auto it = std::find(members_.begin(), members_.end(), c.id());
    if (it == members_.end()) return;
    *it = members_.back();
    members_.pop_back();
}

// Sorted afresh on each call: the scene order may change under the members (a re-parenting)
// without them hearing of it, and a few dozen members sort in well under a microsecond.
const std::vector<ComponentId>& ComponentList::inSceneOrder(Engine& engine) {
    adopt(engine);
    keyed_.clear();
    for (ComponentId id : members_)
        if (Component* c = engine.component(id))
            // Components are only appended to an object, so a later one has a larger serial.
            keyed_.push_back(
                {(static_cast<uint64_t>(engine.sceneOrder(c->gameObject())) << 32) | id.serial,
                 id});
    std::sort(keyed_.begin(), keyed_.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    snapshot_.clear();
    for (const auto& [key, id] : keyed_) snapshot_.push_back(id);
    return snapshot_;
}

}  // namespace eng
