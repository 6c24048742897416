// Base of the game's behaviours: a component that can start routines, delayed calls and tweens.
//
// Everything timed that a behaviour starts through these calls belongs to that behaviour, not
// to whichever handler is running when it is started: its routines stop, its delayed calls
// are cancelled and its tweens' callbacks no longer run once it is destroyed (routines also
// stop when its object is deactivated), and nothing else's going away touches them.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Routines.h"

namespace eng {

class Log;
class OwnedTweens;
class Random;
struct Time;

class Behaviour : public Component {
  protected:
    // Starts a member coroutine of this behaviour; it runs up to its first wait now. Refused
    // (with a log line) while the object is inactive, since it would stop at once.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Calls fn after `seconds` of scaled time, unless this behaviour is destroyed first.
    DelayedCallId invoke(double seconds, std::function<void()> fn);
    void cancelInvoke(DelayedCallId id);
    void cancelAllInvokes();

    Log& log() const;
    Random& random() const;
    const Time& time() const;
    // Makes tweens whose callbacks belong to this behaviour (engine/tween/OwnedTweens.h).
    OwnedTweens tweens() const;
};

}  // namespace eng
