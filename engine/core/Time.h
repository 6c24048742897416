// Frame time. Scaled time (real × time scale) drives waits, delayed calls, tweens and physics;
// a time scale of 0 freezes them while frames go on.
#pragma once

#include <chrono>
#include <cstdint>

namespace eng {

struct Time {
    double deltaTime = 0;          // scaled seconds of this frame
    double unscaledDeltaTime = 0;  // real seconds of this frame
    double time = 0;               // scaled seconds since start
    double unscaledTime = 0;
    double timeScale = 1;
    uint64_t frameCount = 0;  // number of the frame being run (first frame is 1)
    static constexpr double kFixedDeltaTime = 0.02;
};

// Fixed step for tests and the simulator.
class FixedClock {
  public:
    explicit FixedClock(double step = 1.0 / 60.0) : step_(step) {}
    double tick() { return step_; }

  private:
    double step_;
};

// Wall clock for front ends; a long stall (debugger, window drag) counts as at most 0.1 s.
class RealTimeClock {
  public:
    double tick() {
        auto now = std::chrono::steady_clock::now();
        double dt = started_ ? std::chrono::duration<double>(now - last_).count() : 1.0 / 60.0;
        started_ = true;
        last_ = now;
        return dt > 0.1 ? 0.1 : dt;
    }

  private:
    std::chrono::steady_clock::time_point last_;
    bool started_ = false;
};

}  // namespace eng
