#include "game/placement/HandlingBedIssue.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/physics/BoxCollider.h"

namespace game {

void HandlingBedIssue::declareFields(eng::FieldVisitor& f) {
    f("myChild", myChild);
}

void HandlingBedIssue::onStart() {
    hasChild = false;
}

void HandlingBedIssue::onUpdate() {
    const bool occupied = myChild->childCount() > 0;
    auto* box = gameObject().getComponent<eng::BoxCollider>();
    if (!occupied && hasChild) {
        hasChild = false;
        if (box) box->setEnabled(true);
    }
    if (occupied && !hasChild) {
        hasChild = true;
        if (box) box->setEnabled(false);
    }
}

}  // namespace game
