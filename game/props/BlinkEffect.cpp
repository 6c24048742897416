#include "game/props/BlinkEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void BlinkEffect::declareFields(eng::FieldVisitor& f) {
    f("time", time);
}

void BlinkEffect::onEnable() {
    if (!gameObject().getComponent<eng::SpriteRenderer>()) {
        log().write("BlinkEffect: " + gameObject().path() + " has no sprite renderer");
        return;
    }
    chain_ = startRoutine(chain());
}

void BlinkEffect::onDisable() {
    stopRoutine(chain_);
    chain_ = {};
}

eng::Routine BlinkEffect::chain() {
    for (;;) {
        for (float alpha : {0.0f, 1.0f}) {
            if (auto* r = gameObject().getComponent<eng::SpriteRenderer>())
                r->color = {1, 1, 1, alpha};
            time = random().range(0.0f, 1.0f);
            co_await eng::wait(time);
        }
    }
}

}  // namespace game
