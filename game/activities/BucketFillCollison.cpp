#include "game/activities/BucketFillCollison.h"

#include "engine/data/Fields.h"

namespace game {

void BucketFillCollison::declareFields(eng::FieldVisitor& f) {
    f("BasketWater", BasketWater);
}

}  // namespace game
