#include "engine/SceneSaver.h"

#include "engine/Engine.h"
#include "engine/SceneWriter.h"

namespace eng {

using nlohmann::json;

json saveScene(Engine& engine) {
    const auto& document = engine.scenes().activeDocument();
    json scene = json::object();
    scene["objects"] =
        SceneWriter(engine, SceneWriter::Mode::Save, document.get()).write(engine.roots());
    if (document && !document->templates.empty()) scene["templates"] = document->templates;
    return scene;
}

std::string saveSceneText(Engine& engine) {
    // Replacing bad UTF-8 rather than throwing: names set by code are not checked anywhere.
    return saveScene(engine).dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace eng
