#include "engine/EngineTypes.h"

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/LineRenderer.h"
#include "engine/ParticleEffect.h"
#include "engine/SpriteRenderer.h"
#include "engine/TypeRegistry.h"

namespace eng {

void registerEngineTypes() {
    TypeRegistry& r = TypeRegistry::global();
    r.add<Camera>("Camera");
    r.add<SpriteRenderer>("SpriteRenderer");
    r.add<LineRenderer>("LineRenderer");
    r.add<ParticleEffect>("ParticleEffect");
    r.add<Animator>("Animator");
    r.add<AudioSource>("AudioSource");
}

}  // namespace eng
