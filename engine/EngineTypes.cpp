#include "engine/EngineTypes.h"

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CircleCollider.h"
#include "engine/Image.h"
#include "engine/LineRenderer.h"
#include "engine/ParticleEffect.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/TypeRegistry.h"
#include "engine/UiRect.h"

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
