// The handle of a tween just made: its chainable settings, and kill. A handle outlives its
// tween harmlessly: once the tween has ended every call does nothing.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/TweenBase.h"

namespace eng {

class TweenSystem;

// Chainable settings of a tween just made; harmless once the tween has ended.
class TweenHandle {
  public:
    TweenHandle() = default;
    TweenHandle(TweenSystem* system, uint64_t id) : system_(system), id_(id) {}

    TweenHandle& setDelay(double seconds);
    TweenHandle& setEase(Ease ease);
    // count -1 loops forever.
    TweenHandle& setLoops(int count, LoopType type = LoopType::Restart);
    TweenHandle& onStart(std::function<void()> fn);
    TweenHandle& onComplete(std::function<void()> fn);
    void kill(bool complete = false);
    bool isActive() const;
    uint64_t id() const { return id_; }

  private:
    TweenBase* get() const;
    TweenSystem* system_ = nullptr;
    uint64_t id_ = 0;
};

}  // namespace eng
