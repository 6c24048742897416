// The background-music object: the first one made is kept across scene changes; a copy that
// arrives with a later scene removes itself before it makes a sound.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class BgSoundController : public eng::Behaviour {
  public:
    static eng::Ref<BgSoundController> instance;
    static BgSoundController* Instance() { return instance.get(); }

  protected:
    void onCreate() override;
};

}  // namespace game
