#include "game/activities/PortFillCollision.h"

#include "engine/data/Fields.h"

namespace game {

void PortFillCollision::declareFields(eng::FieldVisitor& f) {
    f("PorttWater", PorttWater);
}

}  // namespace game
