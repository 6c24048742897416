// Callbacks that the pointer action selector calls on a selected object: on press, every
// held frame (when draggable) and on release. Code assigns them at run time.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace game {

class ActionHandler : public eng::Behaviour {
  public:
    bool isDragable = false;
    std::function<void()> OnMouseDown;
    std::function<void()> OnMouseDrag;
    std::function<void()> OnMouseUp;

    void declareFields(eng::FieldVisitor& f) override;
};

}  // namespace game
