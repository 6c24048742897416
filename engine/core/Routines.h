// Timed routines: C++20 coroutines started by a behaviour.
//
//   Routine Lamp::blink() {
//       co_await wait(0.5);     // seconds of scaled time
//       co_await nextFrame();
//       co_await fadeOut();     // another routine: starts now, this one resumes when it ends
//   }
//   startRoutine(blink());
//
// A routine runs synchronously up to its first wait when started. Waiting routines resume
// after the frame step of the frame in which their wait elapsed, in start order; a wait keeps
// its overshoot (at most that frame's step) so chained waits do not drift. Routines stop when
// their behaviour's object is deactivated or destroyed. Only member coroutines of the owning
// behaviour should be started: the coroutine frame is destroyed, never resumed, once the
// behaviour is gone.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Ids.h"

namespace eng {

class RoutineScheduler;
struct RoutineRecord;

class Routine {
  public:
    struct promise_type {
        RoutineRecord* record = nullptr;
        std::exception_ptr error;
        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

    // Awaiting a routine from another starts it with the same owner; the awaiting routine
    // resumes (without waiting for a frame) as soon as it has finished.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

  private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

// Identifies a started routine, to stop it early.
struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

inline WaitSeconds wait(double seconds) {
    return {seconds};
}
inline NextFrame nextFrame() {
    return {};
}

struct RoutineRecord {
    enum class Wait { Running, Seconds, Frame, Child, Done };
    uint64_t id = 0;
    Routine::Handle handle;
    ComponentId owner;
    RoutineScheduler* scheduler = nullptr;
    Wait wait = Wait::Running;
    double remaining = 0;
    double carry = 0;  // overshoot of the wait that just ended
    uint64_t waitFrame = 0;
    uint64_t parent = 0;  // routine waiting for this one to end
    uint64_t child = 0;   // routine this one waits for (while wait is Child)
    bool running = false;
    bool stopRequested = false;
};

class Engine;

class RoutineScheduler {
  public:
    explicit RoutineScheduler(Engine& engine) : engine_(engine) {}
    ~RoutineScheduler();

    RoutineId start(ComponentId owner, Routine routine, uint64_t parent = 0);
    void stop(RoutineId id);
    void stopOwnedBy(ComponentId owner);
    // Stops the routines whose owner fails the predicate (used when objects deactivate).
    template <typename Pred>
    void stopWhere(Pred&& ownerGone) {
        for (auto& r : records_)
            if (r->wait != RoutineRecord::Wait::Done && ownerGone(r->owner)) requestStop(*r);
    }
    void stopAll();
    // Runs once a frame, after the frame step.
    void update(double dt, uint64_t frame);

    size_t activeCount() const;
    bool isRunning(RoutineId id) const;

  private:
    friend struct WaitSeconds;
    friend struct NextFrame;
    friend class Routine;
    void resume(RoutineRecord& r);
    void requestStop(RoutineRecord& r);
    void finish(RoutineRecord& r);
    RoutineRecord* find(uint64_t id) const;
    void compact();

    Engine& engine_;
    std::vector<std::unique_ptr<RoutineRecord>> records_;  // in start order
    uint64_t nextId_ = 0;
    uint64_t currentFrame_ = 0;
    int updating_ = 0;
    int resuming_ = 0;
};

}  // namespace eng
