#include "game/props/DacingLights.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void DacingLights::declareFields(eng::FieldVisitor& f) {
    f("ColorToChange", ColorToChange);
}

void DacingLights::onEnable() {
    if (ColorToChange.empty()) return;
    if (!gameObject().getComponent<eng::SpriteRenderer>()) {
        log().write("DacingLights: " + gameObject().path() + " has no sprite renderer");
        return;
    }
    pickColour();
    chain_ = startRoutine(chain());
}

void DacingLights::onDisable() {
    stopRoutine(chain_);
    chain_ = {};
}

void DacingLights::pickColour() {
    auto* r = gameObject().getComponent<eng::SpriteRenderer>();
    if (!r || ColorToChange.empty()) return;  // the list may have been emptied since
    r->color = ColorToChange[random().range(0, static_cast<int>(ColorToChange.size()))];
}

eng::Routine DacingLights::chain() {
    for (;;) {
        co_await eng::wait(random().range(0.5f, 1.0f));
        pickColour();
    }
}

}  // namespace game
