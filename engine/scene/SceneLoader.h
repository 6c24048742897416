// Loads scene files (docs/SCENE_FORMAT.md) into the engine.
//
// A load is all or nothing: the objects are made inside an Engine batch with no handler run,
// and any mistake in the file (a syntax error, an unknown type, field or asset, a value of the
// wrong type, a dangling reference or one to the wrong component type) frees everything made
// and throws a SceneError naming the file, the object path and the field. On success the
// batch closes and the new objects' handlers run: every created handler, then every enabled.
//
// Loading adds to what is there; SceneManager replaces the current scene with a loaded one.
//
// Entries {"include": "scenes/pieces/..."} read other scene files, named relative to the asset
// root (the game manifest's folder unless given), as parts of this one; see SceneBuilder.h.
// A mistake in an included file fails the whole load, naming that file and who included it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/JsonFieldReader.h"

namespace eng {

class Engine;

using IdMap = std::map<std::string, RefTarget, std::less<>>;

// A template as read, with the file that declared it and the ids its references reach (null:
// the scene's own ids).
struct SceneTemplate {
    nlohmann::json tree;
    std::string file;
    std::shared_ptr<const IdMap> ids;
};

// What a loaded scene keeps for later: its templates (copied at run time by name) and the ids
// its objects and components had, which templates may refer to and saves write back.
struct SceneDocument {
    std::string file;
    std::vector<SceneTemplate> templates;  // the file's, then those of included files
    IdMap ids;  // the file's own, and "inc/x" for the id x inside the inclusion with id inc

    const SceneTemplate* findTemplate(std::string_view name) const;
};

struct LoadedScene {
    std::vector<ObjectId> roots;  // in file order
    std::shared_ptr<const SceneDocument> document;
};

class SceneLoader {
  public:
    // Includes are read relative to the game manifest's folder.
    explicit SceneLoader(Engine& engine);
    SceneLoader(Engine& engine, std::string assetRoot)
        : engine_(engine), assetRoot_(std::move(assetRoot)) {}

    // Parses scene text, comments allowed. Throws SceneError for a syntax error (with its line
    // and column) or a top level that is not an object.
    static nlohmann::json parse(std::string_view text, const std::string& file);

    // Builds a parsed scene inside the engine's open batch, checking its templates as well.
    // Throws SceneError, leaving nothing made behind.
    LoadedScene build(const nlohmann::json& scene, const std::string& file);

    // parse + build in a batch of its own; on success the handlers run before it returns.
    LoadedScene loadText(std::string_view text, const std::string& file);
    // Reads the file through readAssetFile; `path` also names it in messages.
    LoadedScene loadFile(const std::string& path);

  private:
    void addTemplate(SceneDocument& document, const nlohmann::json& tree, const std::string& file,
                     const RefResolver& ids, std::shared_ptr<const IdMap> reach);

    Engine& engine_;
    std::string assetRoot_;
};

inline LoadedScene loadSceneFile(Engine& engine, const std::string& path) {
    return SceneLoader(engine).loadFile(path);
}

}  // namespace eng
