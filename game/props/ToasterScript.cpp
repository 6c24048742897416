#include "game/props/ToasterScript.h"

#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "engine/tween/OwnedTweens.h"
#include "game/props/PropSound.h"

namespace game {

void ToasterScript::declareFields(eng::FieldVisitor& f) {
    f("toastCount", toastCount);
}

void ToasterScript::onPointerDown() {
    // Two moves of the same toast would pull it both ways and both would set the count.
    move_.kill(false);
    playPropSound(&SoundManager::ThingTapSound);
    const bool goDown = toastCount == 0;
    const eng::Vec3 to = goDown ? eng::Vec3{0.6f, -0.135f, 0} : eng::Vec3{0.6f, 0.2f, 0};
    move_ = tweens()
                .localMoveTo(transform(), to, 0.5)
                .setEase(goDown ? eng::Ease::InBounce : eng::Ease::OutBounce)
                .onComplete([this, goDown] { toastCount = goDown ? 1 : 0; });
}

}  // namespace game
