// A room's own soft background loop (birds in the garden, a hum in the kitchen, ...), beside the
// music that lives across scenes. It sounds, at the volume its audio source was given, exactly
// while the "Music" setting is on: a change made in the settings popup is heard at the next
// frame. The source should loop and not play on awake; this starts it.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class RoomAmbience : public eng::Behaviour {
  public:
    eng::Ref<eng::AudioSource> source{"source"};  // its own when the scene sets none

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

  private:
    float volume_ = 1;  // as the scene set it
    bool on_ = false;
};

}  // namespace game
