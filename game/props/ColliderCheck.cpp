#include "game/props/ColliderCheck.h"

#include "engine/data/Fields.h"

namespace game {

void ColliderCheck::declareFields(eng::FieldVisitor& f) {
    f("CloseName", CloseName);
    f("OpenNmae", OpenNmae);
}

}  // namespace game
