#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"

namespace eng {

namespace {
float clampFill(float v) {
    return v >= 0 ? std::min(v, 1.0f) : 0.0f;  // NaN reads as empty
}
}  // namespace

float Image::fillAmount() const {
    return clampFill(fillAmount_);
}

void Image::setFillAmount(float amount) {
    fillAmount_ = clampFill(amount);
}

void Image::declareFields(FieldVisitor& f) {
    f("sprite", sprite);
    f("color", color);
    f("fillAmount", fillAmount_);
    f("raycastTarget", raycastTarget);
}

// Declared with the other tweens; lives here so the tween core needs no UI headers.
TweenHandle TweenSystem::fillTo(Image& image, float to, double duration) {
    return this->to(image, ImageFillProperty{}, clampFill(to), duration);
}

}  // namespace eng
