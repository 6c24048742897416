#include "engine/scene/EngineTypes.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace eng {

void registerEngineTypes() {
    TypeRegistry& r = TypeRegistry::global();
    r.add<Camera>("Camera");
    r.add<SpriteRenderer>("SpriteRenderer");
    r.add<Canvas>("Canvas");
    r.add<UiRect>("UiRect");
    r.add<Button>("Button");
    r.add<Image>("Image");
    r.add<Text>("Text");
    r.add<LineRenderer>("LineRenderer");
    r.add<ParticleEffect>("ParticleEffect");
    r.add<Animator>("Animator");
    r.add<AudioSource>("AudioSource");
    r.add<BoxCollider>("BoxCollider");
    r.add<CircleCollider>("CircleCollider");
}

}  // namespace eng
