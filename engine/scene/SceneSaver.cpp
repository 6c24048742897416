#include "engine/scene/SceneSaver.h"

#include "engine/Engine.h"
#include "engine/data/JsonText.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneWriter.h"

namespace eng {

using nlohmann::json;

json saveScene(Engine& engine) {
    const auto& document = engine.scenes().activeDocument();
    json scene = json::object();
    scene["objects"] =
        SceneWriter(engine, SceneWriter::Mode::Save, document.get()).write(engine.roots());
    if (document && !document->templates.empty()) {
        json& templates = scene["templates"] = json::array();
        for (const SceneTemplate& t : document->templates) templates.push_back(t.tree);
    }
    return scene;
}

std::string saveSceneText(Engine& engine) {
    return formatJson(saveScene(engine));
}

}  // namespace eng
