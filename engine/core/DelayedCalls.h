// "Call this after t seconds of scaled time", owned by a component and cancelled when that
// component is destroyed (a call with no owner belongs to the engine and is never cancelled
// that way). The owner is always named by the caller, never taken from the running handler:
// Behaviour::invoke names the behaviour itself. Calls that fall due in the same frame run in
// the order they were made.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ids.h"

namespace eng {

class Engine;

struct DelayedCallId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

class DelayedCalls {
  public:
    explicit DelayedCalls(Engine& engine) : engine_(engine) {}

    // fn runs as a handler of `owner` (an exception in it is logged against the owner).
    DelayedCallId add(ComponentId owner, double seconds, std::function<void()> fn);
    void cancel(DelayedCallId id);
    void cancelOwnedBy(ComponentId owner);
    // Cancels the calls whose owner passes the predicate (one pass, for many owners at once).
    template <typename Pred>
    void cancelWhere(Pred&& ownerGone) {
        for (auto& c : calls_)
            if (!c.done && ownerGone(c.owner)) c.done = true;
    }
    bool isPending(DelayedCallId id) const;
    size_t pendingCount() const;
    void update(double dt, uint64_t frame);
    void clear() { calls_.clear(); }

  private:
    struct Call {
        uint64_t id;
        ComponentId owner;
        double remaining;
        uint64_t madeInFrame;
        std::function<void()> fn;
        bool done = false;
    };
    Engine& engine_;
    std::vector<Call> calls_;
    uint64_t nextId_ = 0;
    int updating_ = 0;
};

}  // namespace eng
