// Asset catalog sections for animation, built into AssetCatalog (clips load before
// controllers, which name them):
//
//   "animationClips": [{"name": "curtain/open", "length": 1, "loop": false,
//       "tracks": [{"path": "Left", "property": "LocalPosition",
//                   "keys": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [-5, 0]}]}],
//       "events": [{"time": 1, "call": "Curtain.Opened"}]}]
//   "animatorControllers": [{"name": "curtain", "defaultState": "Closed",
//       "states": [{"name": "Closed", "clip": "curtain/closed"},
//                  {"name": "Opening", "clip": "curtain/open", "next": "Open"},
//                  {"name": "Open", "clip": "curtain/opened", "speed": 1}]}]
//
// Track properties: LocalPosition, LocalEulerAngles, LocalScale (key "value"), Color (key
// "color"), Sprite (key "sprite", a sprite's name). Mistakes name the catalog, the entry and the
// field: keys out of time order, an event outside the clip or calling an unknown operation, a
// state without a clip, a duplicate state, a default or next state that does not exist.
#pragma once

namespace eng {

struct CatalogEntry;

void loadAnimationClip(const CatalogEntry& entry);
void loadAnimatorController(const CatalogEntry& entry);

}  // namespace eng
