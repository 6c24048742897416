// The shadow puzzle's board: the silhouettes of its twelve pieces (MiniGameDrag3), the winning
// particles and the navigation buttons shown at the win. Other mini-games borrow its particles.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEffect.h"

namespace game {

class MiniGAme3 : public eng::Behaviour {
  public:
    static eng::Ref<MiniGAme3> instance;

    eng::Ref<eng::GameObject> BackBtn{"BackBtn"};
    // The silhouettes still to fill; a solved one leaves the list at the next press.
    std::vector<eng::Ref<eng::GameObject>> ShadowsPIece;
    eng::Ref<eng::ParticleEffect> WiningPArticle{"WiningPArticle"};

    // Bound to the navigation buttons; both lead to the make-up room.
    void BedRoomFunction();
    void LucnhFunction();

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onStart() override;
};

}  // namespace game
