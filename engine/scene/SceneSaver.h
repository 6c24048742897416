// Saves the engine's objects as a scene file (docs/SCENE_FORMAT.md): every root with its
// subtree, and the active scene's templates as they were read. Loading what it writes gives the
// same objects, components and fields (Euler angles are written to 1e-4 degrees).
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace eng {

class Engine;

nlohmann::json saveScene(Engine& engine);
// The same, as indented text.
std::string saveSceneText(Engine& engine);

}  // namespace eng
