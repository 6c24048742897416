#include "game/menus/RoomAmbience.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"

namespace game {

void RoomAmbience::declareFields(eng::FieldVisitor& f) {
    f("source", source);
}

void RoomAmbience::onStart() {
    if (!source) source = gameObject().getComponent<eng::AudioSource>();
    volume_ = source->volume;
    on_ = false;
    onUpdate();
}

void RoomAmbience::onUpdate() {
    const bool music = engine().preferences().getInt("Music") == 1;
    if (music == on_) return;
    on_ = music;
    eng::AudioSource& s = *source;
    if (music) {
        s.volume = volume_;
        s.play();
    } else {
        s.stop();
    }
}

void RoomAmbience::onDisable() {
    if (on_ && source) source->stop();
    on_ = false;
}

}  // namespace game
