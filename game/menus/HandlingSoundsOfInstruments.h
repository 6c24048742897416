// An instrument holder: its own audio sounds while an instrument is attached (a child object)
// and music is on. With isPlayOnAwake the source plays all along and only its volume switches;
// otherwise it is started and stopped. A change of the "Music" setting reaches it at the next
// attach or enable.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class HandlingSoundsOfInstruments : public eng::Behaviour {
  public:
    eng::Ref<eng::AudioSource> myAudio{"myAudio"};
    bool hasChild = false;
    bool checkOnMusicOn = false;
    bool isPlayOnAwake = true;

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;

  private:
    bool musicOn() const;
    void takeOwnSource();
};

}  // namespace game
