// Copies of object trees made at run time: of a live object, or of a template a scene file
// declares (see docs/SCENE_FORMAT.md).
//
// A copy has the original's objects (name, tag, layer, active flag, local position, rotation
// and scale), its components of registered types with their enabled flags and every declared
// field. References inside the copied tree point at the copies; references leading out of it
// keep their targets. The copy's root is appended as the last child of `parent` (a new root
// when null) and keeps the original's local transform under it. Its handlers run as for any
// new active object: every created handler of the copy, then every enabled handler.
//
// Both return nullptr with one log line when there is nothing to copy, and when a copy's
// handlers ask for a copy of a template already being made (or copies nest 32 deep): a
// template that holds itself ends there instead of recursing.
#pragma once

#include <string_view>

namespace eng {

class Engine;
class GameObject;
class Transform;
struct SceneDocument;

GameObject* instantiate(const GameObject& original, Transform* parent = nullptr);

// A template of the active scene, by name (see SceneManager).
GameObject* instantiate(Engine& engine, std::string_view templateName, Transform* parent = nullptr);

// A template of a given loaded scene; its references out of the template go to the objects
// that had those ids when the scene loaded.
GameObject* instantiateTemplate(Engine& engine, const SceneDocument& scene,
                                std::string_view templateName, Transform* parent = nullptr);

}  // namespace eng
