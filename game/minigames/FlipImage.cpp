#include "game/minigames/FlipImage.h"

#include "engine/core/Transform.h"
#include "engine/data/Fields.h"

namespace game {

void FlipImage::declareFields(eng::FieldVisitor& f) {
    f("faceSprite", faceSprite);
    f("backSprite", backSprite);
    f("coroutineAllowed", coroutineAllowed);
    f("facedUp", facedUp);
}

void FlipImage::onStart() {
    rend = gameObject().getComponent<eng::SpriteRenderer>();
    rend->sprite = backSprite;
    coroutineAllowed = true;
    facedUp = false;
    startRoutine(turn());
}

eng::Routine FlipImage::turn() {
    for (;;) {
        coroutineAllowed = false;
        // Whole degrees, so the swap lands on exactly 90.
        for (int step = 0; step <= 18; ++step) {
            const int angle = facedUp ? 180 - step * 10 : step * 10;
            transform().setEulerAngles({0, static_cast<float>(angle), 0});
            if (angle == 90) rend->sprite = facedUp ? backSprite : faceSprite;
            co_await eng::wait(0.01);
        }
        coroutineAllowed = true;
        facedUp = !facedUp;
    }
}

}  // namespace game
