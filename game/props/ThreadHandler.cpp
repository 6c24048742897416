#include "game/props/ThreadHandler.h"

#include "engine/Engine.h"
#include "engine/render/LineRenderer.h"

namespace game {

void ThreadHandler::onPointerDown() {
    for (eng::GameObject* thread : engine().findAllWithTag("Thread"))
        if (auto* line = thread->getComponent<eng::LineRenderer>())
            line->sortingLayerName = "Drag_Layer";
}

}  // namespace game
