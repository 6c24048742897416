#include "engine/ui/Button.h"

#include "engine/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"

namespace eng {

void ClickTarget::declareFields(FieldVisitor& f) {
    // "call" comes first: it gives the type the target must have.
    f("call", call);
    std::string problem;
    OperationRef op = TypeRegistry::global().findOperation(call, &problem);
    if (!op) f.reject("call", problem);
    RefField ref;
    ref.kind = RefField::Kind::Component;
    ref.componentId = &target;
    if (op) ref.type = op.type->cppType;
    ref.accepts = op ? op.type->isInstance : [](Component*) { return true; };
    f.visitRef("target", ref);
    if (!target) f.reject("target", "expected the object or component to call " + call + " on");
}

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
    f("onClick", clickTargets);
}

void Button::callClickTargets() {
    Engine& e = engine();
    for (size_t i = 0; i < clickTargets.size(); ++i) {
        // Copied: a call may change the list.
        const ClickTarget t = clickTargets[i];
        Component* c = e.component(t.target);
        if (!c || c->isDestroying()) {
            e.log().write("Button " + gameObject().path() + ": onClick[" + std::to_string(i) +
                          "].target is gone; " + t.call + " skipped");
            continue;
        }
        if (!c->isActiveAndEnabled()) continue;
        OperationRef op = TypeRegistry::global().findOperation(t.call);
        if (!op || !op.type->isInstance(c)) continue;
        e.runHandler(c->id(), [&] { (*op.call)(*c); });
    }
}

}  // namespace eng
