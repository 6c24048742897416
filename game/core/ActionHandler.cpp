#include "game/core/ActionHandler.h"

#include "engine/data/Fields.h"

namespace game {

void ActionHandler::declareFields(eng::FieldVisitor& f) {
    f("isDragable", isDragable);
}

}  // namespace game
