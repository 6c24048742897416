// The older menu's privacy panel: shown from the privacy button (the back key then waits),
// accepted with OK, which stores "Privacy" = 1 for good and starts the adverts.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class PrivacyPolicy : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> privacyPanel{"privacyPanel"};

    void ShowPrivacy();
    void PrivacyOkay();

    void declareFields(eng::FieldVisitor& f) override;
};

}  // namespace game
