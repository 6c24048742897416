// When a front end whose pictures arrive late should draw: a frame whose pictures have not all
// come is held back (the last frame drawn stays on screen) for at most a given time; once that
// has passed it draws every frame, holes and all, until they have come, and the next wait
// starts afresh.
#pragma once

namespace front {

class FrameHold {
  public:
    explicit FrameHold(double maxSeconds) : max_(maxSeconds) {}

    // Whether to draw this frame, `seconds` after the last; `ready`: its pictures have come.
    bool draw(bool ready, double seconds) {
        if (ready) {
            held_ = 0;
            return true;
        }
        if (held_ >= max_) return true;
        held_ += seconds;
        return false;
    }

  private:
    double max_;
    double held_ = 0;
};

}  // namespace front
