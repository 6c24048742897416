#include "game/props/PlaceAreaAnimation.h"

#include <string_view>

#include "engine/Engine.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/OwnedTweens.h"

namespace game {

namespace {

// "<prefix><n>" with n a single digit from 1 to last.
bool isNumbered(std::string_view name, std::string_view prefix, char last) {
    return name.size() == prefix.size() + 1 && name.starts_with(prefix) && name.back() >= '1' &&
           name.back() <= last;
}

bool isPot(std::string_view name) {
    return name == "BucketFront" || isNumbered(name, "PlaceAreaPlant", '6') ||
           isNumbered(name, "PlaceAreaPlantEmpty", '5');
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
