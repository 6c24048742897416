#include "game/menus/HandlingSoundsOfInstruments.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"

namespace game {

void HandlingSoundsOfInstruments::declareFields(eng::FieldVisitor& f) {
    f("myAudio", myAudio);
    f("hasChild", hasChild);
    f("checkOnMusicOn", checkOnMusicOn);
    f("isPlayOnAwake", isPlayOnAwake);
}

bool HandlingSoundsOfInstruments::musicOn() const {
    return engine().preferences().getInt("Music") == 1;
}

void HandlingSoundsOfInstruments::takeOwnSource() {
    if (!myAudio) myAudio = gameObject().getComponent<eng::AudioSource>();
}

void HandlingSoundsOfInstruments::onStart() {
    takeOwnSource();
    if (isPlayOnAwake)
        myAudio->volume = 0;
    else
        myAudio->playOnAwake = false;
    checkOnMusicOn = false;
}

void HandlingSoundsOfInstruments::onEnable() {
    if (transform().childCount() == 0) return;
    // Enabling runs before the first-active step, so a holder that starts out holding an
    // instrument takes its own source here rather than failing on an unset one.
    takeOwnSource();
    if (!myAudio) return;
    const bool on = musicOn();
    if (!isPlayOnAwake) {
        if (on)
            myAudio->play();
        else
            myAudio->stop();
    }
    myAudio->volume = on ? 1 : 0;
}

void HandlingSoundsOfInstruments::onUpdate() {
    const bool holding = transform().childCount() > 0;
    if (!hasChild && holding) {
        hasChild = true;
        if (musicOn()) {
            if (!isPlayOnAwake) myAudio->play();
            myAudio->volume = 1;
        }
        checkOnMusicOn = true;
    }
    if (hasChild && transform().childCount() == 0) {
        hasChild = false;
        if (!isPlayOnAwake) myAudio->stop();
        myAudio->volume = 0;
        checkOnMusicOn = false;
    }
}

}  // namespace game
