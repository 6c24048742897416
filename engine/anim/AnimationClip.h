// A keyframed animation: tracks that move, turn, scale, colour or swap the sprite of the
// animated object or of a descendant named by a relative path ("Arm/Hand"; empty = the object
// itself). Values between keys are linear; sprite swaps step (a key's sprite holds until the
// next key). Before its first key a track holds its first value, after its last key its last.
//
// Events call an operation by name ("Type.Operation", see TypeRegistry) on the animator's object
// when the playing clip passes their time: once per pass, also when a frame jumps over it, and
// on every loop of a looping clip.
//
// Plain data, built in code or loaded from a catalog ("animationClips", see AnimationCatalog.h)
// through declareFields:
//
//   auto clip = std::make_unique<AnimationClip>();
//   clip->name = "Hop";
//   clip->length = 1;
//   clip->tracks.push_back({"", AnimationProperty::LocalPosition,
//                           {AnimationKey::at(0, Vec3{0, 0}), AnimationKey::at(1, Vec3{0, 2})}});
//   engine.assets().add(std::move(clip));
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Math.h"

namespace eng {

class FieldVisitor;

enum class AnimationProperty {
    LocalPosition,     // Vec3 key values
    LocalEulerAngles,  // Vec3, degrees; interpolated per angle, so 0 → 360 turns once round
    LocalScale,        // Vec3
    Color,             // Color of the target's SpriteRenderer
    Sprite,            // sprite of the target's SpriteRenderer; steps
};
std::span<const char* const> enumNames(AnimationProperty);

// One key. A track reads the member its property needs: `value` for the vector properties,
// `color` for Color, `sprite` for Sprite.
struct AnimationKey {
    float time = 0;  // seconds from the clip's start
    Vec3 value;
    eng::Color color;
    const eng::Sprite* sprite = nullptr;

    static AnimationKey at(float time, Vec3 v) { return {time, v, {}, nullptr}; }
    static AnimationKey at(float time, eng::Color c) { return {time, {}, c, nullptr}; }
    static AnimationKey at(float time, const eng::Sprite* s) { return {time, {}, {}, s}; }
    void declareFields(FieldVisitor& f);
};

struct AnimationTrack {
    std::string path;  // relative to the animated object; empty = the object itself
    AnimationProperty property = AnimationProperty::LocalPosition;
    std::vector<AnimationKey> keys;  // in time order

    // The track's value at `time` (seconds). An empty track returns defaults.
    Vec3 vectorAt(float time) const;
    eng::Color colorAt(float time) const;
    const eng::Sprite* spriteAt(float time) const;
    void declareFields(FieldVisitor& f);
};

struct AnimationEvent {
    float time = 0;    // seconds from the clip's start, within its length
    std::string call;  // "Type.Operation", on the first component of that type on the object
    void declareFields(FieldVisitor& f);
};

class AnimationClip : public Asset {
  public:
    static constexpr const char* kKind = "animation";
    float length = 1;  // seconds
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    void declareFields(FieldVisitor& f);
};

}  // namespace eng
