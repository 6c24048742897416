#include "game/core/MainScript.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

eng::Ref<MainScript> MainScript::instance{"MainScript.instance"};
MainScript::TouchBegin MainScript::OnMouseDown;
MainScript::TouchMoved MainScript::OnMouseMoved;
MainScript::TouchEnded MainScript::OnMouseEnded;
float MainScript::maxHeightFromCenter = 0;

void MainScript::declareFields(eng::FieldVisitor& f) {
    f("multiTouch", multiTouch);
    f("bgTransform", bgTransform);
    f("minimumSortingOrderForScene", minimumSortingOrderForScene);
}

void MainScript::onCreate() {
    instance = this;
    isTouchEnabled = true;
    auto* background = bgTransform->gameObject().getComponent<eng::SpriteRenderer>();
    if (!background) {
        log().write("MainScript: " + bgTransform->gameObject().path() + " has no SpriteRenderer");
        return;
    }
    maxHeightFromCenter = background->bounds().extents.y;
}

void MainScript::onStart() {
    engine().input().setMultiTouch(multiTouch);
}

void MainScript::onUpdate() {
    if (isTouchEnabled)
        readTouches();
    else
        readMouse();
}

bool MainScript::pressIsOnUi() const {
    const eng::EventSystem& ui = engine().eventSystem();
    return ui.pointerOverControl() || ui.hasSelection();
}

void MainScript::readTouches() {
    const eng::Input& in = engine().input();
    if (in.touchCount() == 0) return;
    const eng::Touch t = in.touch(0);
    switch (t.phase) {
        case eng::TouchPhase::Began:
            if (!pressIsOnUi() && OnMouseDown.hasSubscribers())
                OnMouseDown(eng::Vec3{t.position.x, t.position.y, 0});
            break;
        case eng::TouchPhase::Moved:
            if (OnMouseMoved.hasSubscribers()) OnMouseMoved();
            break;
        case eng::TouchPhase::Ended:
            if (OnMouseEnded.hasSubscribers()) OnMouseEnded();
            break;
        case eng::TouchPhase::Stationary:
        case eng::TouchPhase::Canceled:
            break;
    }
}

void MainScript::readMouse() {
    const eng::Input& in = engine().input();
    if (in.pointerWentDown()) {
        if (!pressIsOnUi() && OnMouseDown.hasSubscribers()) OnMouseDown(in.pointerPosition());
    } else if (in.pointerWentUp()) {
        if (OnMouseEnded.hasSubscribers()) OnMouseEnded();
    } else if (in.pointerHeld()) {
        if (OnMouseMoved.hasSubscribers()) OnMouseMoved();
    }
}

}  // namespace game
