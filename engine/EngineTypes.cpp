#include "engine/EngineTypes.h"

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/CircleCollider.h"
#include "engine/SpriteRenderer.h"
#include "engine/TypeRegistry.h"

namespace eng {

void registerEngineTypes() {
    TypeRegistry& r = TypeRegistry::global();
    r.add<Camera>("Camera");
    r.add<SpriteRenderer>("SpriteRenderer");
    r.add<BoxCollider>("BoxCollider");
    r.add<CircleCollider>("CircleCollider");
}

}  // namespace eng
