// The garden tap. A tap on its handle turns it on or off (click, handle clip, running water).
// The watering can put on the spot under it fills while the tap runs; with no can there the
// stream reaches the ground and a puddle spreads (up to x scale just above 1), and once the tap
// is off the puddle dries away.
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class WaterCanFill : public eng::Behaviour {
  public:
    static constexpr float kPuddleRate = 0.1f;  // scale a second

    eng::Ref<eng::GameObject> WaterCan{"WaterCan"};
    eng::Ref<eng::Transform> CheckChildOf{"CheckChildOf"};
    eng::Ref<eng::GameObject> TapToPress{"TapToPress"};
    const eng::AnimationClip* TapOn = nullptr;
    const eng::AnimationClip* TapOff = nullptr;
    eng::Ref<eng::GameObject> GroundSplash{"GroundSplash"};
    const eng::AudioClip* TapClick = nullptr;

    bool isTurnedOn() const { return isTurned; }

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    void setCanFilling(bool on);
    void playHandle(const eng::AnimationClip* clip);
    void setStreamLength(float y);

    eng::Ref<eng::AudioSource> WaterRunning{"WaterRunning"};
    bool hasChild = false;
    bool isTurned = false;
};

}  // namespace game
