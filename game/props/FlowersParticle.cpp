#include "game/props/FlowersParticle.h"

#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "game/props/PropSound.h"

namespace game {

void FlowersParticle::declareFields(eng::FieldVisitor& f) {
    f("_particlePlay", _particlePlay);
}

void FlowersParticle::onPointerDown() {
    static constexpr std::array<std::string_view, 6> kBeds = {
        "PillarsPlanter", "PillarsPlanter1", "StairVase1", "StairVase2", "FlowerBed", "Front"};
    playPropSound(&SoundManager::ThingTapSound);
    for (std::string_view bed : kBeds)
        if (gameObject().name() == bed) {
            _particlePlay->play();
            return;
        }
}

}  // namespace game
