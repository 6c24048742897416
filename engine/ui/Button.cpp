#include "engine/ui/Button.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"

namespace eng {

uint64_t Button::addListener(const Component& owner, std::function<void()> fn) {
    // Listeners often capture their owner; the id check keeps a destroyed owner from running.
    return onClick += [&engine = engine(), id = owner.id(), fn = std::move(fn)] {
        if (engine.componentAlive(id)) fn();
    };
}

bool Button::isPressed() const {
    return engine().eventSystem().pressedLook(*this);
}

Color Button::tint() const {
    if (!interactable) return disabledColor;
    return isPressed() ? pressedColor : normalColor;
}

Image* Button::image() const {
    if (Image* target = targetGraphic.get()) return target;
    return gameObject().getComponent<Image>();
}

void Button::declareFields(FieldVisitor& f) {
    f("interactable", interactable);
    f("targetGraphic", targetGraphic);
    f("normalColor", normalColor);
    f("pressedColor", pressedColor);
    f("disabledColor", disabledColor);
}

}  // namespace eng
