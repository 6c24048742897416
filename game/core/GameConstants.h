// Measures shared by the core behaviours and the ones built on them, kept in one place so the
// selector and the dragger agree.
#pragma once

namespace game {

// Radius (world units) of the circle round a press that finds what the finger is on.
inline constexpr float kPressRadius = 0.1f;

}  // namespace game
