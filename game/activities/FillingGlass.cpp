#include "game/activities/FillingGlass.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/Fields.h"

namespace game {

void FillingGlass::declareFields(eng::FieldVisitor& f) {
    f("MyFillingLayer", MyFillingLayer);
    f("isFilled", isFilled);
}

void FillingGlass::FillMe() {
    if (isFilled) return;
    eng::SpriteRenderer& layer = *MyFillingLayer;
    if (layer.size.y < kFullHeight)
        layer.size.y = std::clamp(
            layer.size.y + static_cast<float>(eng::Time::kFixedDeltaTime) * kRate, 0.0f, 1.0f);
    else
        isFilled = true;
}

void FillingGlass::ResetMe() {
    isFilled = false;
    if (MyFillingLayer) MyFillingLayer->size.y = 0;
}

}  // namespace game
