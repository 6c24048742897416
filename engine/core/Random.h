// The one seedable generator. Its own distributions (not <random>'s) so that every standard
// library and platform draws the same sequence from the same seed.
#pragma once

#include <cstdint>

namespace eng {

class Random {
  public:
    explicit Random(uint64_t seed = 1) { setSeed(seed); }
    void setSeed(uint64_t seed);

    // Uniform integer in [lo, hi), hi excluded; returns lo when the range is empty.
    int range(int lo, int hi);
    // Uniform float in [lo, hi], both ends included.
    float range(float lo, float hi);
    // Uniform float in [0, 1].
    float value() { return range(0.0f, 1.0f); }
    uint32_t nextU32();

  private:
    uint64_t s_[2];
};

}  // namespace eng
