#include "game/menus/MusicHandler.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "game/core/SoundManager.h"

namespace game {

void MusicHandler::declareFields(eng::FieldVisitor& f) {
    f("musicCheck", musicCheck);
}

void MusicHandler::onUpdate() {
    if (engine().scenes().activeSceneName() != "LaunchScene") return;
    // A holder without its place is left alone rather than failing every frame.
    eng::Transform* place = transform().childCount() > 0 ? transform().child(0) : nullptr;
    if (!place) return;
    if (place->childCount() > 0) {
        log().write("trumpetLoop1");
        if (place->child(0)->gameObject().name() != "Sitar") return;
        log().write("trumpetLoop2");
        if (musicCheck) return;
        log().write("trumpetLoop3");
        SoundManager& sounds = *SoundManager::instance;
        sounds.OwlOtherLoop(sounds.Sitar);
        musicCheck = true;
    } else if (musicCheck) {
        musicCheck = false;
        log().write("TrumpetLoopStop");
        SoundManager::instance->OwlStopOtherLoop();
    }
}

}  // namespace game
