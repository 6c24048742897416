// The jug's pouring detector: over a glass that is not full it has the jug tilt and pour,
// filling the glass and emptying the jug step by step; a full glass, a dry jug or leaving the
// glass stops the pour (leaving another glass than the one poured into does not).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ids.h"
#include "engine/core/Ref.h"

namespace game {

class JucierMachine;
class FillingGlass;

class CollisionForJuiceMachine : public eng::Behaviour {
  public:
    eng::Ref<JucierMachine> JM{"JM"};

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerStay(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

  private:
    // The glass behind a contact; a "Glass" without FillingGlass is logged once and passed by.
    FillingGlass* glassOf(eng::Collider& other);

    eng::ObjectId warned_{};
    eng::ObjectId pouringInto_{};  // the glass the last pour began over
};

}  // namespace game
