// A UI picture filling its element's rectangle: a sprite (none: a plain rectangle) in a
// colour, drawn from the left up to its fill amount (0..1, kept in range) of the width.
// It is a raycast target unless told otherwise; the fill does not change where it is hit.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Image : public Graphic {
  public:
    const Sprite* sprite = nullptr;

    float fillAmount() const;
    void setFillAmount(float amount);  // clamped to 0..1

    void declareFields(FieldVisitor& f) override;

  private:
    float fillAmount_ = 1;  // a scene may write any value; reads clamp it
};

// The fill amount as a tweenable property (TweenSystem::fillTo uses it).
struct ImageFillProperty {
    using Target = Image;
    using Value = float;
    Value get(Image& image) const { return image.fillAmount(); }
    void set(Image& image, Value v) const { image.setFillAmount(v); }
};

}  // namespace eng
