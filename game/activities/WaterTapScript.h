// The kitchen tap: a press on it turns it on (open picture, stream) or off (closed picture).
// `count` is 0 while off and 1 while running; a scene may set any other value to make a tap
// that ignores presses.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEffect.h"

namespace game {

class WaterTapScript : public eng::Behaviour {
  public:
    const eng::Sprite* NodeChange1 = nullptr;  // open
    const eng::Sprite* NodeChange2 = nullptr;  // closed
    int count = 0;
    eng::Ref<eng::ParticleEffect> WaterParticle{"WaterParticle"};

    bool isRunning() const { return count == 1; }

    // The scene's tap, or null.
    static WaterTapScript* inScene(eng::Engine& engine);

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onPointerDown() override;
};

}  // namespace game
