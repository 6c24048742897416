#include "game/placement/ForHandItemTapped.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/CameraController.h"
#include "game/core/GameManager.h"
#include "game/placement/Interactable.h"
#include "game/placement/ItemMover.h"

namespace game {

void ForHandItemTapped::declareFields(eng::FieldVisitor& f) {
    f("MyParent", MyParent);
    f("ObjectToSwitch", ObjectToSwitch);
}

void ForHandItemTapped::onStart() {
    myCollider = gameObject().getComponent<eng::BoxCollider>();
    isTapped = false;
}

bool ForHandItemTapped::takesPress(eng::Vec3 world) const {
    const GameManager& gm = GameManager::Instance();
    const eng::BoxCollider* box = myCollider.get();
    return box && !gm.ForUI && !gm.ForMiniGame && box->bounds().contains2D(world.xy());
}

void ForHandItemTapped::onUpdate() {
    const eng::Input& input = engine().input();
    if (input.pointerWentDown()) {
        eng::Camera* camera = eng::Camera::main(engine());
        if (!camera) return;
        eng::Vec3 p = camera->screenToWorldPoint(input.pointerPosition());
        p.z = 0;
        if (myCollider->bounds().contains2D(p.xy())) {
            const GameManager& gm = GameManager::Instance();
            if (gm.ForUI || gm.ForMiniGame) return;
            Interactable& target = *ObjectToSwitch;
            eng::GameObject& object = target.gameObject();
            CameraController::stop = true;
            ItemMover::stop = true;
            ItemMover::beginDrop();
            target.endMoves();  // a hand-over is a pick-up: no earlier move takes it away
            ItemMover::selectedItem = object;
            for (auto* r : object.getComponentsInChildren<eng::SpriteRenderer>(false))
                r->sortingLayerName = "Drag_Layer";
            object.transform().setParent(nullptr, true);
            object.transform().setLocalScale(target.originalScale);
            object.transform().setRotation(target.originalRotation);
            object.transform().setPosition(p);
            if (ItemMover* mover = ItemMover::instance.get()) mover->carryUnderPointer();
            isTapped = true;
        }
    }
    if (input.pointerWentUp() && isTapped) {
        CameraController::stop = false;
        ItemMover::stop = false;
        isTapped = false;
    }
}

}  // namespace game
