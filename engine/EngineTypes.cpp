#include "engine/EngineTypes.h"

#include "engine/Camera.h"
#include "engine/SpriteRenderer.h"
#include "engine/TypeRegistry.h"

namespace eng {

void registerEngineTypes() {
    TypeRegistry& r = TypeRegistry::global();
    r.add<Camera>("Camera");
    r.add<SpriteRenderer>("SpriteRenderer");
}

}  // namespace eng
