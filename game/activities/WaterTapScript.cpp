#include "game/activities/WaterTapScript.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/SoundManager.h"

namespace game {

void WaterTapScript::declareFields(eng::FieldVisitor& f) {
    f("NodeChange1", NodeChange1);
    f("NodeChange2", NodeChange2);
    f("count", count);
    f("WaterParticle", WaterParticle);
}

WaterTapScript* WaterTapScript::inScene(eng::Engine& engine) {
    for (eng::GameObject* root : engine.roots()) {
        auto taps = root->getComponentsInChildren<WaterTapScript>(true);
        if (!taps.empty()) return taps.front();
    }
    return nullptr;
}

void WaterTapScript::onPointerDown() {
    if (count != 0 && count != 1) return;
    const bool turningOn = count == 0;
    SoundManager* sounds = SoundManager::instance.get();
    if (sounds) sounds->PlayEffect(sounds->ThingTapSound);
    if (auto* r = gameObject().getComponent<eng::SpriteRenderer>())
        r->sprite = turningOn ? NodeChange1 : NodeChange2;
    if (turningOn)
        WaterParticle->play();
    else
        WaterParticle->stop(false);
    count = turningOn ? 1 : 0;
}

}  // namespace game
