// The states an Animator can be in, each playing one clip, and the one it starts in.
//
// A state may name the state that follows it when its clip (one that does not loop) ends, so a
// curtain's "Opening" can go on to "Open" by itself.
//
// Plain data, built in code or loaded from a catalog ("animatorControllers", see
// AnimationCatalog.h) through declareFields:
//
//   auto c = std::make_unique<AnimatorController>();
//   c->name = "Bird";
//   c->states = {{"Idle", idleClip}, {"Fly", flyClip, 1.5f}};
//   c->defaultState = "Idle";
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/Assets.h"

namespace eng {

class FieldVisitor;

struct AnimatorState {
    std::string name;
    const AnimationClip* clip = nullptr;
    float speed = 1;     // multiplies the animator's own speed
    std::string next{};  // entered when the clip ends (clips that do not loop); empty: hold

    void declareFields(FieldVisitor& f);
};

class AnimatorController : public Asset {
  public:
    static constexpr const char* kKind = "animator";
    std::vector<AnimatorState> states;
    // Entered when the animator first runs; empty means the first state.
    std::string defaultState;

    const AnimatorState* findState(std::string_view stateName) const;
    const AnimatorState* initialState() const;
    // Each distinct clip once, in state order.
    std::vector<const AnimationClip*> clips() const;

    void declareFields(FieldVisitor& f);
};

}  // namespace eng
