#include "engine/core/Behaviour.h"

#include "engine/Engine.h"
#include "engine/tween/OwnedTweens.h"

namespace eng {

RoutineId Behaviour::startRoutine(Routine routine) {
    if (!gameObject().activeInHierarchy() || isDestroying()) {
        log().write("Routine not started: " + gameObject().path() + " " + typeName() +
                    " is inactive");
        return {};
    }
    return engine().routines().start(id(), std::move(routine));
}

void Behaviour::stopRoutine(RoutineId id) {
    engine().routines().stop(id);
}

void Behaviour::stopAllRoutines() {
    engine().routines().stopOwnedBy(id());
}

DelayedCallId Behaviour::invoke(double seconds, std::function<void()> fn) {
    return engine().delayedCalls().add(id(), seconds, std::move(fn));
}

void Behaviour::cancelInvoke(DelayedCallId id) {
    engine().delayedCalls().cancel(id);
}

void Behaviour::cancelAllInvokes() {
    engine().delayedCalls().cancelOwnedBy(id());
}

Log& Behaviour::log() const {
    return engine().log();
}
Random& Behaviour::random() const {
    return engine().random();
}
const Time& Behaviour::time() const {
    return engine().time();
}
OwnedTweens Behaviour::tweens() const {
    return engine().tweens().ownedBy(id());
}

}  // namespace eng
