// The garden shovel. Let go on a mud patch, it digs: the first time it digs a hole and piles
// up the soil (five 0.5 s moves), the second time (after seeding) it shovels the soil back
// over the seeds (four moves) and the patch is ready to be watered. While it works it cannot be
// picked up; let go anywhere else it is draggable again after 0.5 s.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routines.h"
#include "game/placement/Interactable.h"

namespace game {

class MudDigging;

class ShovalCollision : public eng::Behaviour {
  public:
    eng::Ref<Interactable> Shoval{"Shoval"};

    // The dig is running (from the release to the end of its moves).
    bool isWorking() const { return working_; }

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onStart() override;
    void onDestroy() override;

  private:
    struct Move {
        eng::Vec3 to;
        std::function<void()> then;
    };
    void OnActionEnd();
    eng::Routine StartDigging();
    void runMoves(std::vector<Move> moves, size_t i);
    void setOrders(int shovel, int blade);
    void setBladeAlpha(float a);
    void finish();

    eng::Ref<eng::GameObject> Mud{"Mud"};
    bool isDigged = false;
    bool working_ = false;
};

}  // namespace game
