#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"

namespace eng {

std::span<const char* const> enumNames(AnimationProperty) {
    static constexpr const char* names[] = {"LocalPosition", "LocalEulerAngles", "LocalScale",
                                            "Color", "Sprite"};
    return names;
}

namespace {
// Index of the last key at or before `time` (0 when time is before every key).
size_t keyAtOrBefore(const std::vector<AnimationKey>& keys, float time) {
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const AnimationKey& k) { return t < k.time; });
    return it == keys.begin() ? 0 : static_cast<size_t>(it - keys.begin()) - 1;
}

// The pair of keys around `time` and how far between them it is.
template <typename Get>
auto interpolate(const std::vector<AnimationKey>& keys, float time, Get get) {
    const size_t i = keyAtOrBefore(keys, time);
    if (i + 1 >= keys.size() || time <= keys[i].time) return get(keys[i]);
    const AnimationKey& a = keys[i];
    const AnimationKey& b = keys[i + 1];
    const float span = b.time - a.time;
    const float t = span > 0 ? (time - a.time) / span : 1.0f;
    return decltype(get(a))::lerp(get(a), get(b), t);
}
}  // namespace

Vec3 AnimationTrack::vectorAt(float time) const {
    if (keys.empty()) return {};
    return interpolate(keys, time, [](const AnimationKey& k) { return k.value; });
}

Color AnimationTrack::colorAt(float time) const {
    if (keys.empty()) return {};
    return interpolate(keys, time, [](const AnimationKey& k) { return k.color; });
}

const Sprite* AnimationTrack::spriteAt(float time) const {
    if (keys.empty()) return nullptr;
    return keys[keyAtOrBefore(keys, time)].sprite;
}

void AnimationKey::declareFields(FieldVisitor& f) {
    f("time", time);
    f("value", value);
    f("color", color);
    f("sprite", sprite);
}

void AnimationTrack::declareFields(FieldVisitor& f) {
    f("path", path);
    f("property", property);
    f("keys", keys);
}

void AnimationEvent::declareFields(FieldVisitor& f) {
    f("time", time);
    f("call", call);
    std::string problem;
    if (!TypeRegistry::global().findOperation(call, &problem)) f.reject("call", problem);
}

void AnimationClip::declareFields(FieldVisitor& f) {
    f("length", length);
    f("loop", loop);
    f("tracks", tracks);
    f("events", events);
}

}  // namespace eng
