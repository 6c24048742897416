// The older main menu: it asks once for the parent's privacy consent (the "Privacy"
// preference), opens the store page and plays through the "LoadingMenu" scene. ExitPopUp and
// PrivacyPolicy work with it through ExitIsOk, which lets the back key open the exit popup.
//
// Adverts start only with consent: at start when "Privacy" is already 1, else when
// PrivacyPolicy.PrivacyOkay gives it (StartAdverts). "ConsentSet" is stored at every start.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class MainMenu : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> PrivacyBox{"PrivacyBox"};
    // While true the back key may open the exit popup; cleared while a privacy panel is up.
    static bool ExitIsOk;
    eng::Ref<eng::Button> SettingButton{"SettingButton"};
    eng::Ref<eng::Button> PrivacyPolicy{"PrivacyPolicy"};
    eng::Ref<eng::Button> RateUs{"RateUs"};

    void PlayFunction();
    void RateUsButton();

    // Initialises the advertising service once a process, with the manifest's "appId", and
    // shows the banner. Only once the privacy notice has been accepted.
    static void StartAdverts();
    // Whether StartAdverts has initialised the service in this process.
    static bool advertsInitialised;

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onStart() override;

  private:
    void setButtonsInteractable(bool on);
};

}  // namespace game
