// A UI button. A click is a press and a release both on the button while it is interactable
// (see EventSystem); code listens with `button.onClick += fn` or, when the listener belongs
// to a component, addListener(owner, fn), which stops calling it once the owner is gone.
// Each listener runs as a handler of the button: a missing reference in one ends that one
// only. A listener added during a click first runs on the next click.
//
// A scene lists operations a click calls, after the code's listeners, in order:
//   "onClick": [{"target": "#mirror", "call": "Mirror.KItchenFunction"}]
// The target is a component id, or an object id meaning the first component of the call's type
// on it; an unknown type, operation or target fails the load. Each call runs as a handler of
// the component it calls. A target destroyed since is skipped with one log line naming the button
// and the field; a target that is disabled, or whose object is inactive, is skipped without a line
// (a switched-off thing does not act).
//
// Its look tints the target image (unset: the Image on its own object) by multiplying the
// image's colour: pressedColor while a press that began on it is held over it,
// disabledColor while it is not interactable, else normalColor.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Image;

// One entry of a Button's onClick list.
struct ClickTarget {
    std::string call;    // "Type.Operation"
    ComponentId target;  // the component it is called on
    void declareFields(FieldVisitor& f);
};

class Button : public Component {
  public:
    bool interactable = true;
    Ref<Image> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Event<> onClick;
    std::vector<ClickTarget> clickTargets;  // "onClick" in scene files

    // Subscribes fn to onClick for as long as `owner` lives; returns the token for -=.
    uint64_t addListener(const Component& owner, std::function<void()> fn);

    // A press that began on this button is held and the pointer is over it.
    bool isPressed() const;
    // The colour its image is multiplied by now.
    Color tint() const;
    // The image it tints: targetGraphic, else the Image on its object; may be null.
    Image* image() const;

    void declareFields(FieldVisitor& f) override;

    // Calls the click targets (the EventSystem does, after onClick's listeners).
    void callClickTargets();
};

}  // namespace eng
