// Writes live object trees in the scene-file form (docs/SCENE_FORMAT.md): the saving half of
// scenes and the first half of copying live objects.
//
// Every declared field is written. A reference to an object or component inside the written
// trees is written as "#id": ids the scene file gave are kept, and targets without one get a
// made-up id ("_1", "_2", ...). A reference leading out of the trees is written as null when
// saving, and as a handle id ("#@o:index:serial", read by HandleResolver) when copying.
// Components of unregistered types cannot be read back, so they are left out with a log line.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

class Engine;
class GameObject;
struct SceneDocument;

class SceneWriter {
  public:
    enum class Mode { Save, Copy };

    // `document` (may be null) gives the ids to keep.
    SceneWriter(Engine& engine, Mode mode, const SceneDocument* document = nullptr);

    // The trees under `roots` (objects being destroyed are left out), as a JSON array.
    nlohmann::json write(const std::vector<GameObject*>& roots);

    // Euler degrees as written: rounded to 1e-4, so a turn of 90 reads back 90, not 89.99999.
    static float roundAngle(float degrees);

  private:
    Engine& engine_;
    Mode mode_;
    const SceneDocument* document_;
};

}  // namespace eng
