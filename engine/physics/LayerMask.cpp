/*
 * Turns a list of layer names into a bit mask; "Everything" returns all 32 bits at once, whatever
 * names surround it.
 */
#include "engine/physics/LayerMask.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"

namespace eng {

uint32_t LayerMask::bits(Engine& engine) const {
    uint32_t mask = 0;
    for (const std::string& name : layers) {
        if (name == "Everything") return ~uint32_t{0};
        mask |= uint32_t{1} << engine.layerIndex(name);
    }
    return mask;
}

void LayerMask::declareFields(FieldVisitor& f) {
    f("layers", layers);
}

}  // namespace eng
