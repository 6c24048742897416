#include "game/props/CandleScript.h"

#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "game/props/PropSound.h"

namespace game {

void CandleScript::declareFields(eng::FieldVisitor& f) {
    f("count1", count1);
    f("count2", count2);
    f("count3", count3);
    f("fire", fire);
}

void CandleScript::toggleStand(int& count) {
    playPropSound(&SoundManager::CandleOn);
    if (count == 0) {
        fire->play();
        count = 1;
    } else {
        fire->stop();
        count = 0;
    }
}

void CandleScript::onPointerDown() {
    const std::string& name = gameObject().name();
    if (name == "CandleStand1") {
        toggleStand(count1);
    } else if (name == "CandleStand2") {
        toggleStand(count2);
    } else if (name == "Ralling" || name == "OnOFBtn") {
        SoundManager* s = SoundManager::instance.get();
        if (count3 == 0) {
            if (s) s->FireOtherLoop(s->FireSound);
            fire->play();
            count3 = 1;
        } else {
            if (s) s->FireStopOtherLoop();
            fire->stop();
            count3 = 0;
        }
    } else if (name == "OnBtn") {
        playPropSound(&SoundManager::CandleOn);
        fire->play();
    } else if (name == "OffBtn") {
        playPropSound(&SoundManager::CandleOn);
        fire->stop();
    }
}

}  // namespace game
