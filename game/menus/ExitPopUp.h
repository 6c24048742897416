// The older menu's exit question: the back key opens it once MainMenu.ExitIsOk allows (not
// while the settings panel is up); yes quits, no closes it. Its click plays on its own source.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ExitPopUp : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> ExitPopBg{"ExitPopBg"};
    // Optional: hidden while the popup is up.
    eng::Ref<eng::GameObject> playOfMainPage{"playOfMainPage"};
    eng::Ref<eng::GameObject> rateOfMainPage{"rateOfMainPage"};
    eng::Ref<eng::GameObject> blackTexture{"blackTexture"};
    // While it is active the back key does nothing here; unset means there is none.
    eng::Ref<eng::GameObject> SettingPannal{"SettingPannal"};
    eng::Ref<eng::AudioSource> buttonAudioSource{"buttonAudioSource"};
    const eng::AudioClip* buttonClickSound = nullptr;

    void YesButton();
    void NoButton();

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    void showMenuButtons(bool on);
};

}  // namespace game
