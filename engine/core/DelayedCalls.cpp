#include "engine/core/DelayedCalls.h"

#include "engine/Engine.h"

namespace eng {

DelayedCallId DelayedCalls::add(ComponentId owner, double seconds, std::function<void()> fn) {
    calls_.push_back({++nextId_, owner, seconds, engine_.time().frameCount, std::move(fn)});
    return {nextId_};
}

void DelayedCalls::cancel(DelayedCallId id) {
    for (auto& c : calls_)
        if (c.id == id.value) c.done = true;
}

void DelayedCalls::cancelOwnedBy(ComponentId owner) {
    for (auto& c : calls_)
        if (c.owner == owner) c.done = true;
}

bool DelayedCalls::isPending(DelayedCallId id) const {
    for (auto& c : calls_)
        if (c.id == id.value) return !c.done;
    return false;
}

size_t DelayedCalls::pendingCount() const {
    size_t n = 0;
    for (auto& c : calls_) n += !c.done;
    return n;
}

void DelayedCalls::update(double dt, uint64_t frame) {
    ++updating_;
    const size_t n = calls_.size();
    for (size_t i = 0; i < n; ++i) {
        // By index and re-read: a call may add calls, which may move the vector.
        if (calls_[i].done || calls_[i].madeInFrame >= frame) continue;
        // A call made outside any component belongs to the engine and always runs.
        if (calls_[i].owner && !engine_.componentAlive(calls_[i].owner)) {
            calls_[i].done = true;
            continue;
        }
        calls_[i].remaining -= dt;
        if (calls_[i].remaining > 1e-9) continue;
        calls_[i].done = true;
        auto fn = std::move(calls_[i].fn);
        engine_.runHandler(calls_[i].owner, fn);
    }
    if (--updating_ == 0) std::erase_if(calls_, [](const Call& c) { return c.done; });
}

}  // namespace eng
