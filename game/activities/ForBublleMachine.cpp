#include "game/activities/ForBublleMachine.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider.h"

namespace game {

void ForBublleMachine::declareFields(eng::FieldVisitor& f) {
    f("myBubbles", myBubbles);
    f("BlueColor", BlueColor);
    f("RedColor", RedColor);
    f("PurpleColor", PurpleColor);
    f("GreenColor", GreenColor);
}

void ForBublleMachine::onTriggerEnter(eng::Collider& other) {
    const eng::GameObject& o = other.gameObject();
    const eng::Color* c = o.compareTag("Blue")     ? &BlueColor
                          : o.compareTag("Red")    ? &RedColor
                          : o.compareTag("Purple") ? &PurpleColor
                          : o.compareTag("Green")  ? &GreenColor
                                                   : nullptr;
    if (c) myBubbles->startColor = *c;
}

}  // namespace game
