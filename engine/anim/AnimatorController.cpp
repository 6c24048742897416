#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/data/Fields.h"

namespace eng {

void AnimatorState::declareFields(FieldVisitor& f) {
    f("name", name);
    f("clip", clip);
    f("speed", speed);
    f("next", next);
}

const AnimatorState* AnimatorController::findState(std::string_view stateName) const {
    for (const AnimatorState& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

const AnimatorState* AnimatorController::initialState() const {
    if (defaultState.empty()) return states.empty() ? nullptr : &states.front();
    return findState(defaultState);
}

std::vector<const AnimationClip*> AnimatorController::clips() const {
    std::vector<const AnimationClip*> out;
    for (const AnimatorState& s : states)
        if (s.clip && std::find(out.begin(), out.end(), s.clip) == out.end()) out.push_back(s.clip);
    return out;
}

void AnimatorController::declareFields(FieldVisitor& f) {
    f("states", states);
    f("defaultState", defaultState);
}

}  // namespace eng
