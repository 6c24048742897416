// The live components of one kind that a per-frame pass walks (animators, particle effects),
// so that the pass costs what they number rather than every component in the scene.
//
// A component joins in its onEnable and leaves in its onDisable, so the list holds exactly the
// live ones. One list serves the one Engine that lives at a time: members of an engine that is
// gone are dropped when another one first uses the list.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ids.h"

namespace eng {

class Component;
class Engine;

class ComponentList {
  public:
    void add(const Component& c);
    void remove(const Component& c);
    bool empty() const { return members_.empty(); }

    // The members in scene order (object order, then component order), as a snapshot that stays
    // put while the pass's handlers add or remove members; look each up again before use.
    const std::vector<ComponentId>& inSceneOrder(Engine& engine);

  private:
    void adopt(Engine& engine);

    Engine* engine_ = nullptr;
    std::vector<ComponentId> members_;
    std::vector<std::pair<uint64_t, ComponentId>> keyed_;  // scratch for the sort
    std::vector<ComponentId> snapshot_;
};

}  // namespace eng
