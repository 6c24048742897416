// Base of the game's behaviours: a component that can start routines and delayed calls.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Routines.h"

namespace eng {

class Log;
class Random;
struct Time;
class TweenSystem;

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
    TweenSystem& tweens() const;
};

}  // namespace eng
