#include "game/props/PlaceAreaAnimation.h"

#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/OwnedTweens.h"

namespace game {

namespace {

bool isPot(std::string_view name) {
    if (name == "BucketFront") return true;
    for (int i = 1; i <= 6; ++i)
        if (name == "PlaceAreaPlant" + std::to_string(i)) return true;
    for (int i = 1; i <= 5; ++i)
        if (name == "PlaceAreaPlantEmpty" + std::to_string(i)) return true;
    return false;
}

}  // namespace

void PlaceAreaAnimation::declareFields(eng::FieldVisitor& f) {
    f("stopAnim", stopAnim);
}

void PlaceAreaAnimation::onUpdate() {
    if (engine().scenes().activeSceneName() != "OutDoorScene") return;
    if (!isPot(gameObject().name())) return;
    eng::Transform* point = transform().child(0);
    if (!point) return;  // a pot without its placement point has nothing to watch
    if (point->childCount() == 0) {
        stopAnim = false;
    } else if (!stopAnim) {
        tweens().shakeScale(*point, 1, {0.1f, 0.1f, 0.1f}, 4, 10, false);
        stopAnim = true;
    }
}

}  // namespace game
