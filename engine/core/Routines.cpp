#include "engine/core/Routines.h"

#include <algorithm>

#include "engine/Engine.h"

namespace eng {

namespace {
// Floating steps rarely land exactly on a wait's end; this much short still counts as done.
constexpr double kWaitEpsilon = 1e-9;
}  // namespace

bool Routine::await_suspend(Handle parent) {
    RoutineRecord* pr = parent.promise().record;
    // A routine stopped while it runs suspends here, and its resume then finishes it; so does
    // one whose child stopped their owner (deactivated its object) in its first steps.
    if (pr->stopRequested) return true;
    RoutineScheduler& s = *pr->scheduler;
    RoutineId child = s.start(pr->owner, std::move(*this), pr->id);
    if (pr->stopRequested) return true;
    RoutineRecord* c = s.find(child.value);
    if (!c || c->wait == RoutineRecord::Wait::Done) return false;  // finished at once
    pr->wait = RoutineRecord::Wait::Child;
    pr->child = child.value;
    return true;
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    RoutineRecord& r = *h.promise().record;
    r.wait = RoutineRecord::Wait::Seconds;
    r.remaining = seconds - r.carry;
    r.carry = 0;
    r.waitFrame = r.scheduler->engine_.time().frameCount;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    RoutineRecord& r = *h.promise().record;
    r.wait = RoutineRecord::Wait::Frame;
    r.carry = 0;
    r.waitFrame = r.scheduler->engine_.time().frameCount;
}

RoutineScheduler::~RoutineScheduler() {
    stopAll();
}

RoutineId RoutineScheduler::start(ComponentId owner, Routine routine, uint64_t parent) {
    auto rec = std::make_unique<RoutineRecord>();
    rec->id = ++nextId_;
    rec->handle = routine.release();
    rec->owner = owner;
    rec->scheduler = this;
    rec->parent = parent;
    rec->handle.promise().record = rec.get();
    RoutineRecord& r = *rec;
    records_.push_back(std::move(rec));
    resume(r);
    return {r.id};
}

void RoutineScheduler::resume(RoutineRecord& first) {
    ++resuming_;
    struct Leave {
        int& n;
        ~Leave() { --n; }
    } leave{resuming_};
    RoutineRecord* r = &first;
    while (r) {
        r->wait = RoutineRecord::Wait::Running;
        r->running = true;
        engine_.runAsHolder(r->owner, [&] { r->handle.resume(); });
        r->running = false;
        auto& promise = r->handle.promise();
        if (promise.error) {
            engine_.reportHandlerError(r->owner, promise.error);
            promise.error = nullptr;
        }
        if (r->stopRequested) {
            finish(*r);
            return;
        }
        if (!r->handle.done()) return;
        // Finished: hand the overshoot to a parent waiting for it and resume that parent now.
        RoutineRecord* parent = find(r->parent);
        double carry = r->carry;
        finish(*r);
        if (parent && parent->wait == RoutineRecord::Wait::Child && !parent->running) {
            parent->carry = carry;
            r = parent;
        } else {
            r = nullptr;
        }
    }
}

void RoutineScheduler::requestStop(RoutineRecord& r) {
    if (r.wait == RoutineRecord::Wait::Done) return;
    r.stopRequested = true;
    // The routine it awaits is part of it: stopping one stops both.
    if (r.wait == RoutineRecord::Wait::Child)
        if (RoutineRecord* c = find(r.child)) requestStop(*c);
    // A routine on the call stack (running, or awaiting a child that runs) is finished once
    // its resume returns.
    if (!r.running) finish(r);
}

void RoutineScheduler::finish(RoutineRecord& r) {
    r.wait = RoutineRecord::Wait::Done;
    if (r.handle) {
        r.handle.destroy();
        r.handle = {};
    }
}

void RoutineScheduler::stop(RoutineId id) {
    if (RoutineRecord* r = find(id.value)) requestStop(*r);
}

void RoutineScheduler::stopOwnedBy(ComponentId owner) {
    stopWhere([&](ComponentId o) { return o == owner; });
}

void RoutineScheduler::stopAll() {
    stopWhere([](ComponentId) { return true; });
    compact();
}

RoutineRecord* RoutineScheduler::find(uint64_t id) const {
    // Ids grow with each start and the list keeps start order, so it is sorted by id.
    auto it = std::lower_bound(records_.begin(), records_.end(), id,
                               [](const auto& r, uint64_t v) { return r->id < v; });
    if (it == records_.end() || (*it)->id != id || (*it)->wait == RoutineRecord::Wait::Done)
        return nullptr;
    return it->get();
}

bool RoutineScheduler::isRunning(RoutineId id) const {
    return find(id.value) != nullptr;
}

size_t RoutineScheduler::activeCount() const {
    size_t n = 0;
    for (auto& r : records_) n += r->wait != RoutineRecord::Wait::Done;
    return n;
}

void RoutineScheduler::update(double dt, uint64_t frame) {
    ++updating_;
    const size_t n = records_.size();  // routines started during this pass wait for the next
    for (size_t i = 0; i < n; ++i) {
        RoutineRecord& r = *records_[i];
        if (r.wait == RoutineRecord::Wait::Done || r.running) continue;
        if (!engine_.routineOwnerAlive(r.owner)) {
            requestStop(r);
            continue;
        }
        if (r.waitFrame >= frame) continue;  // the wait began this frame
        if (r.wait == RoutineRecord::Wait::Frame) {
            resume(r);
        } else if (r.wait == RoutineRecord::Wait::Seconds) {
            r.remaining -= dt;
            if (r.remaining <= kWaitEpsilon) {
                // The overshoot is what this frame ran past the wait's end. A wait that had
                // ended before the frame (shorter than the last overshoot) still resumes one
                // frame late, and that lateness must not shorten the waits after it.
                r.carry = std::min(-r.remaining, dt);
                resume(r);
            }
        }
    }
    --updating_;
    compact();
}

void RoutineScheduler::compact() {
    if (updating_ > 0 || resuming_ > 0) return;
    std::erase_if(records_, [](auto& r) { return r->wait == RoutineRecord::Wait::Done; });
}

}  // namespace eng
