#include "game/activities/MudDigging.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"

namespace game {

void MudDigging::declareFields(eng::FieldVisitor& f) {
    f("isDigged", isDigged);
    f("isSeeded", isSeeded);
    f("isReady", isReady);
    f("DigArea", DigArea);
    f("SeedArea", SeedArea);
    f("AfterDigArea", AfterDigArea);
    f("Flower", Flower);
    f("FlowerImage", FlowerImage);
}

void MudDigging::FlowerGrowing() {
    if (!isReady) return;
    eng::Transform& flower = Flower->transform();
    eng::Vec3 s = flower.localScale();
    if (s.x >= 1) return;
    const float step = static_cast<float>(eng::Time::kFixedDeltaTime) * kGrowRate;
    flower.setLocalScale({std::min(1.0f, s.x + step), std::min(1.0f, s.y + step), 1});
}

void MudDigging::showChild(int index, bool on) {
    if (index >= transform().childCount()) {
        log().write("Patch " + gameObject().path() + " has no child " + std::to_string(index));
        return;
    }
    transform().child(index)->gameObject().setActive(on);
}

}  // namespace game
