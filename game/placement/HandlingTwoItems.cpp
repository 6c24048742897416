#include "game/placement/HandlingTwoItems.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "game/placement/Interactable.h"

namespace game {

void HandlingTwoItems::declareFields(eng::FieldVisitor& f) {
    f("isHanded", isHanded);
    f("MySecondBrother", MySecondBrother);
}

void HandlingTwoItems::onStart() {
    myCollider = gameObject().getComponent<eng::BoxCollider>();
    initialParent = transform().parent();
    initialPos = transform().localPosition();
    if (myCollider) myCollider->setEnabled(false);
    isHanded = false;
}

void HandlingTwoItems::SetInHands() {
    if (myCollider) myCollider->setEnabled(true);
    isHanded = true;
}

void HandlingTwoItems::goHome() {
    if (myCollider) myCollider->setEnabled(false);
    isHanded = false;
    transform().setParent(initialParent.get(), true);
    tweens().localMoveTo(transform(), initialPos, 0.8).setEase(eng::Ease::Linear);
}

void HandlingTwoItems::BackToInitial() {
    goHome();
    if (eng::Transform* holder = initialParent.get()) {
        if (auto* item = holder->gameObject().getComponent<Interactable>()) {
            item->setEnabled(true);
            item->isAllowToDrag = true;
        }
        if (auto* box = holder->gameObject().getComponent<eng::BoxCollider>())
            box->setEnabled(true);
    }
    // The partner is set on the scene; without one this item still goes home alone.
    if (HandlingTwoItems* brother = MySecondBrother.get())
        brother->CallFromBrother();
    else
        log().write("HandlingTwoItems: " + gameObject().path() + " has no MySecondBrother");
}

void HandlingTwoItems::CallFromBrother() {
    goHome();
}

int HandlingTwoItems::GetHighestSortingOrder() const {
    auto* r = gameObject().getComponent<eng::SpriteRenderer>();
    return r ? r->sortingOrder : 0;
}

}  // namespace game
