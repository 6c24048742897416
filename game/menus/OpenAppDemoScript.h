// Loads an app-open advert when its scene starts; ShowOpenAppAd shows it once one is loaded.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class OpenAppDemoScript : public eng::Behaviour {
  public:
    void ShowOpenAppAd();

  protected:
    void onStart() override;
};

}  // namespace game
