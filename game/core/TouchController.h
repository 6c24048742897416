// A general way for objects to answer the pointer without the drag machinery: a press selects
// the object drawn on top under it and calls its ActionHandler's callbacks (press, hold while
// draggable, release).
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/core/TouchLocation.h"

namespace game {

class TouchController : public eng::Behaviour {
  public:
    static eng::Ref<TouchController> instance;
    // While true the selector does nothing.
    static bool IsStop;
    static std::vector<TouchLocation> touches;

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

  private:
    eng::GameObject* gettingtheSelectedObject(eng::Vec3 location);
    int GetHighestSortingOrder(eng::GameObject& ObjectToCheck) const;

    eng::Ref<eng::Camera> myCamera{"myCamera"};
    bool stop = false;
    bool onTouchMove = false;
    eng::Ref<eng::GameObject> SelectedItem{"SelectedItem"};
};

}  // namespace game
