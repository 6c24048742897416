#include "game/menus/PrivacyPolicy.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "game/core/SoundManager.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuClick.h"

namespace game {

void PrivacyPolicy::declareFields(eng::FieldVisitor& f) {
    f("privacyPanel", privacyPanel);
}

void PrivacyPolicy::ShowPrivacy() {
    if (SoundManager::instance) playMenuSound(SoundManager::instance->NormalButtonSound);
    MainMenu::ExitIsOk = false;
    privacyPanel->setActive(true);
}

void PrivacyPolicy::PrivacyOkay() {
    playButtonClick();
    engine().preferences().setInt("Privacy", 1);
    privacyPanel->setActive(false);
    MainMenu::ExitIsOk = true;
    // Consent given: the adverts may start now.
    MainMenu::StartAdverts();
}

}  // namespace game
