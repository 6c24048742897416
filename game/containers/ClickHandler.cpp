#include "game/containers/ClickHandler.h"

#include "engine/data/Fields.h"
#include "game/placement/Interactable.h"

namespace game {

void ClickHandler::declareFields(eng::FieldVisitor& f) {
    f("parentObject", parentObject);
    f("fridgeCollider", fridgeCollider);
}

void ClickHandler::setShelfItems(bool drag) {
    eng::Transform& shelves = parentObject->transform();
    for (int s = 0; s < shelves.childCount(); ++s) {
        eng::Transform& shelf = *shelves.child(s);
        if (shelf.childCount() == 0) continue;
        eng::Transform& point = *shelf.child(0);
        if (point.childCount() == 0) continue;
        if (auto* item = point.child(0)->gameObject().getComponent<Interactable>())
            item->isAllowToDrag = drag;
    }
}

void ClickHandler::onPointerDown() {
    float h = 0;
    if (gameObject().name() == "UpperDoor")
        h = 3;
    else if (gameObject().name() == "LowerDoor")
        h = 2;
    else
        return;
    eng::BoxCollider& box = *fridgeCollider;
    // Reshape and flip the state before the shelf pass, which may not reach every item.
    const bool opening = !check;
    box.setOffset(opening ? eng::Vec2{1, 0} : eng::Vec2{0, 0});
    box.setSize(opening ? eng::Vec2{0.5f, h} : eng::Vec2{2.5f, h});
    check = opening;
    setShelfItems(opening);
}

}  // namespace game
