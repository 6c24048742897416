// Easing curves: pure functions of normalised time with f(0) = 0 and f(1) = 1 (Penner's equations).
#pragma once

namespace eng {

enum class Ease { Linear, OutQuad, InBounce, OutBounce };

constexpr Ease kDefaultEase = Ease::OutQuad;

float evaluateEase(Ease ease, float t);

}  // namespace eng
