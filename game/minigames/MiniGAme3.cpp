#include "game/minigames/MiniGAme3.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "game/core/SoundManager.h"
#include "game/minigames/MiniGameDrag3.h"
#include "game/minigames/MiniGameSupport.h"

namespace game {

eng::Ref<MiniGAme3> MiniGAme3::instance{"MiniGAme3.instance"};

void MiniGAme3::declareFields(eng::FieldVisitor& f) {
    f("BackBtn", BackBtn);
    f("ShadowsPIece", ShadowsPIece);
    f("WiningPArticle", WiningPArticle);
}

void MiniGAme3::onStart() {
    instance = this;
    // Pieces placed on an earlier, unfinished visit do not count toward this one.
    MiniGameDrag3::count = 0;
}

void MiniGAme3::BedRoomFunction() {
    playSharedEffect(&SoundManager::NormalButtonSound);
    startRoutine(wait1());
}

void MiniGAme3::LucnhFunction() {
    playSharedEffect(&SoundManager::NormalButtonSound);
    startRoutine(wait2());
}

eng::Routine MiniGAme3::wait1() {
    log().write("Inner");
    co_await eng::wait(0.5);
    loadThroughLoadingMenu(engine(), "MakeUpRoomScene");
}

eng::Routine MiniGAme3::wait2() {
    log().write("Inner");
    co_await eng::wait(0.5);
    loadThroughLoadingMenu(engine(), "MakeUpRoomScene");
}

}  // namespace game
