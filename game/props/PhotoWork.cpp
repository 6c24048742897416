#include "game/props/PhotoWork.h"

#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "engine/tween/OwnedTweens.h"
#include "game/props/PropSound.h"

namespace game {

void PhotoWork::declareFields(eng::FieldVisitor& f) {
    f("photo", photo);
}

void PhotoWork::onPointerDown() {
    playPropSound(&SoundManager::ThingTapSound);
    eng::Transform& t = photo->transform();
    eng::Ref<eng::GameObject> target = photo;
    tweens()
        .scaleTo(t, {1.1f, 1.1f, 1.1f}, 1)
        .setEase(eng::Ease::Linear)
        .onComplete([this, target] {
            if (target)
                tweens().scaleTo(target->transform(), {1, 1, 1}, 0.5).setEase(eng::Ease::Linear);
        });
}

}  // namespace game
