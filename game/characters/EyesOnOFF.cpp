#include "game/characters/EyesOnOFF.h"

#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {
constexpr double kBlinkStep = 1;
}

void EyesOnOFF::declareFields(eng::FieldVisitor& f) {
    f("EYes", EYes);
}

void EyesOnOFF::onStart() {
    EyesOnAndOFf();
}

void EyesOnOFF::scheduleNext() {
    invoke(kBlinkStep, [this] { EyesOnAndOFf(); });
}

void EyesOnOFF::EyesOnAndOFf() {
    // Scheduled first, so eyes missing for a moment do not end the blinking for good.
    scheduleNext();
    auto* eyes = EYes->getComponent<eng::SpriteRenderer>();
    if (!eyes) return;
    eyes->setEnabled(check);
    check = !check;
}

}  // namespace game
