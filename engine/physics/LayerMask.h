// A set of physics layers chosen by name, as scenes set it: {"layers": ["InteractableObject"]}.
// "Everything" stands for all layers; an empty list for none.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class Engine;
class FieldVisitor;

struct LayerMask {
    std::vector<std::string> layers;

    // The bit mask over GameObject::layer() indices.
    uint32_t bits(Engine& engine) const;
    static LayerMask everything() { return {{"Everything"}}; }
    void declareFields(FieldVisitor& f);
};

}  // namespace eng
