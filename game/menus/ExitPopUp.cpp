#include "game/menus/ExitPopUp.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "game/menus/MainMenu.h"

namespace game {

void ExitPopUp::declareFields(eng::FieldVisitor& f) {
    f("ExitPopBg", ExitPopBg);
    f("playOfMainPage", playOfMainPage);
    f("rateOfMainPage", rateOfMainPage);
    f("blackTexture", blackTexture);
    f("SettingPannal", SettingPannal);
    f("buttonAudioSource", buttonAudioSource);
    f("buttonClickSound", buttonClickSound);
}

void ExitPopUp::onStart() {
    ExitPopBg->setActive(false);
    blackTexture->setActive(false);
}

void ExitPopUp::showMenuButtons(bool on) {
    if (playOfMainPage) playOfMainPage->setActive(on);
    if (rateOfMainPage) rateOfMainPage->setActive(on);
}

void ExitPopUp::onUpdate() {
    if (!MainMenu::ExitIsOk || !engine().input().keyHeld(eng::Key::Escape)) return;
    if (ExitPopBg->activeSelf()) return;
    if (SettingPannal && SettingPannal->activeInHierarchy()) return;
    log().write("Exit Button Pressed");
    ExitPopBg->setActive(true);
    blackTexture->setActive(true);
    showMenuButtons(false);
}

void ExitPopUp::YesButton() {
    buttonAudioSource->playOneShot(buttonClickSound);
    engine().platform().quit();
}

void ExitPopUp::NoButton() {
    buttonAudioSource->playOneShot(buttonClickSound);
    ExitPopBg->setActive(false);
    blackTexture->setActive(false);
    showMenuButtons(true);
}

}  // namespace game
