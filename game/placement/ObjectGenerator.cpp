#include "game/placement/ObjectGenerator.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/render/Camera.h"
#include "game/core/CameraController.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/placement/Interactable.h"
#include "game/placement/ItemMover.h"

namespace game {

void ObjectGenerator::declareFields(eng::FieldVisitor& f) {
    f("arrayOfObjectsHolding", arrayOfObjectsHolding);
    f("isObjectToHideAutoAtStart", isObjectToHideAutoAtStart);
    f("currentIndexToActive", currentIndexToActive);
    f("instantiationPoint", instantiationPoint);
    f("isGenerateInfinite", isGenerateInfinite);
    f("isObjectPickWhenClick", isObjectPickWhenClick);
    f("tappingSound", tappingSound);
}

void ObjectGenerator::onStart() {
    for (const auto& ref : arrayOfObjectsHolding) {
        eng::GameObject& o = *ref;
        if (auto* item = o.getComponent<Interactable>()) {
            // Now, while it lies where the scene put it: one hidden until its hand-out would
            // otherwise take the place the hand-out moves it to as its start.
            item->recordStartState();
            item->isAllowToDrag = false;
        }
        if (isObjectToHideAutoAtStart) o.setActive(false);
    }
}

bool ObjectGenerator::poolObjectLeft(int index) const {
    const eng::GameObject* o = arrayOfObjectsHolding[static_cast<size_t>(index)].get();
    return o && !o->isDestroying();
}

void ObjectGenerator::onPointerDown() {
    if (GameManager::Instance().ForUI || ItemMover::selectedItem) return;
    CameraController::stop = true;
    if (tappingSound && SoundManager::instance) SoundManager::instance->PlayEffect(tappingSound);

    // Pool objects destroyed since (deleteOnReset) are passed over.
    const int count = static_cast<int>(arrayOfObjectsHolding.size());
    auto skipGone = [&] {
        while (currentIndexToActive < count && !poolObjectLeft(currentIndexToActive))
            ++currentIndexToActive;
    };
    skipGone();
    if (currentIndexToActive >= count) {
        if (!isGenerateInfinite) {
            handOutSecondChild();
            return;
        }
        currentIndexToActive = 0;
        skipGone();
        if (currentIndexToActive >= count) return;  // nothing left to wrap to
    }

    eng::GameObject& obj = *arrayOfObjectsHolding[currentIndexToActive];
    auto* item = obj.getComponent<Interactable>();
    if (item) item->endMoves();  // a hand-out: no move of an earlier drop takes it away again
    // From wherever it lies: a point loses its child, a hand lets go.
    obj.transform().setParent(nullptr, true);
    obj.setActive(true);
    if (item) item->isAllowToDrag = true;

    if (isObjectPickWhenClick) {
        const eng::Vec3 pointer = engine().input().pointerPosition();
        if (eng::Camera* camera = eng::Camera::main(engine())) {
            eng::Vec3 p = camera->screenToWorldPoint(pointer);
            p.z = 0;
            obj.transform().setPosition(p);
        }
        ItemMover::instance->OnTouchBegin(pointer);
    } else {
        obj.transform().setPosition(instantiationPoint->position());
        ItemMover::beginDrop();
        if (item) item->InteractedWith();
    }
    ++currentIndexToActive;
}

void ObjectGenerator::handOutSecondChild() {
    if (transform().childCount() < 2) return;
    eng::GameObject& next = transform().child(1)->gameObject();
    auto* item = next.getComponent<Interactable>();
    if (item) item->endMoves();
    next.setActive(true);
    next.transform().setPosition(instantiationPoint->position());
    if (item) {
        item->isAllowToDrag = true;
        ItemMover::beginDrop();
        item->InteractedWith();
    }
    // The object handed out leaves the generator even when its drop left it here, so the next
    // press takes the one after it. Only that object: when the drop has already moved it onto a
    // point, the generator's new second child is the next in line and stays for the next press.
    if (next.transform().parent() == &transform()) next.transform().setParent(nullptr, true);
}

void ObjectGenerator::onPointerUp() {
    if (!GameManager::Instance().ForUI) CameraController::stop = false;
}

}  // namespace game
