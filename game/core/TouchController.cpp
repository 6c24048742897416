#include "game/core/TouchController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ActionHandler.h"
#include "game/core/GameConstants.h"

namespace game {

eng::Ref<TouchController> TouchController::instance{"TouchController.instance"};
bool TouchController::IsStop = false;
std::vector<TouchLocation> TouchController::touches;

void TouchController::declareFields(eng::FieldVisitor&) {}

void TouchController::onCreate() {
    instance = this;
}

void TouchController::onStart() {
    myCamera = eng::Camera::main(engine());
    SelectedItem.reset();
    onTouchMove = false;
    IsStop = false;
    stop = false;
}

void TouchController::onUpdate() {
    if (IsStop) return;
    const eng::Input& in = engine().input();
    auto* handler = SelectedItem ? SelectedItem->getComponent<ActionHandler>() : nullptr;
    if (in.pointerWentDown()) {
        const eng::EventSystem& ui = engine().eventSystem();
        if (ui.pointerOverControl() || ui.hasSelection()) return;
        eng::Vec3 world = myCamera->screenToWorldPoint(in.pointerPosition());
        world.z = 0;
        SelectedItem = gettingtheSelectedObject(world);
        if (!SelectedItem) {
            log().write("Nothing Selected ");
            return;
        }
        stop = true;
        onTouchMove = false;
        if (auto* h = SelectedItem->getComponent<ActionHandler>(); h && h->OnMouseDown)
            h->OnMouseDown();
        log().write("Object Selected " + SelectedItem->name());
    } else if (in.pointerHeld()) {
        if (!onTouchMove && handler && handler->isDragable && handler->OnMouseDrag)
            handler->OnMouseDrag();
    } else if (in.pointerWentUp()) {
        if (!onTouchMove && SelectedItem) {
            if (handler && handler->OnMouseUp) handler->OnMouseUp();
            SelectedItem.reset();
        }
        stop = false;
        onTouchMove = false;
    }
}

eng::GameObject* TouchController::gettingtheSelectedObject(eng::Vec3 location) {
    int best = 0;
    eng::GameObject* chosen = nullptr;
    for (eng::Collider* c : engine().physics().overlapCircle(location.xy(), kPressRadius)) {
        const int h = GetHighestSortingOrder(c->gameObject());
        if (h > best) {
            best = h;
            chosen = &c->gameObject();
        }
    }
    return chosen;
}

int TouchController::GetHighestSortingOrder(eng::GameObject& ObjectToCheck) const {
    int highest = -1;
    for (auto* r : ObjectToCheck.getComponentsInChildren<eng::SpriteRenderer>(true))
        highest = std::max(highest, r->sortingOrder);
    return highest;
}

}  // namespace game
