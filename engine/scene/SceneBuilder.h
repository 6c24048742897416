// Makes object trees from their scene-file JSON (see docs/SCENE_FORMAT.md), for scene loads,
// templates and copies of live objects.
//
// Building is two passes, so references may point forward: createTree() makes the objects and
// their components, applyFields() then reads every component's fields. It must run inside an
// open Engine batch, so no handler runs while the trees are half made; on a SceneError the
// caller calls discard(), which frees everything this builder made without running a handler.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/JsonFieldReader.h"

namespace eng {

class Engine;

class SceneBuilder final : public RefResolver {
  public:
    // Ids the trees do not declare are looked up in `fallback` (the scene's ids for a template,
    // live handles for a copy), if given.
    SceneBuilder(Engine& engine, std::string file, const RefResolver* fallback = nullptr);

    // Makes the tree under `parent` (nullptr: a new root). Object paths in messages start with
    // `pathPrefix` ("" for a scene's objects, "templates/" for its templates).
    GameObject& createTree(const nlohmann::json& object, Transform* parent,
                           const std::string& pathPrefix);
    // Reads the fields of every component made so far.
    void applyFields();
    // Frees every tree this builder made, running no handler.
    void discard();

    const std::vector<ObjectId>& roots() const { return roots_; }
    const std::map<std::string, RefTarget, std::less<>>& ids() const { return ids_; }
    std::optional<RefTarget> resolve(std::string_view id) const override;

    // Keys a component entry keeps for itself; a field with one of these names goes in the
    // entry's "fields" object.
    static bool isReservedComponentKey(std::string_view key);

  private:
    struct PendingFields {
        ComponentId component;
        nlohmann::json fields;
        std::string objectPath;
        std::string typeName;
    };

    GameObject& createObject(const nlohmann::json& object, Transform* parent,
                             const std::string& parentPath, int depth, bool isTreeRoot);
    void createComponent(GameObject& owner, const nlohmann::json& entry, size_t index,
                         const std::string& path);
    void addId(const nlohmann::json& id, RefTarget target, const std::string& path,
               const std::string& field);
    [[noreturn]] void fail(const std::string& path, const std::string& field,
                           const std::string& problem) const;

    Engine& engine_;
    std::string file_;
    const RefResolver* fallback_;
    std::map<std::string, RefTarget, std::less<>> ids_;
    std::vector<ObjectId> roots_;
    std::vector<PendingFields> pending_;
};

// Resolves the "@o:index:serial" and "@c:index:serial" ids that copies of live objects use for
// references leading out of the copied tree.
class HandleResolver final : public RefResolver {
  public:
    std::optional<RefTarget> resolve(std::string_view id) const override;
    static std::string name(ObjectId id);
    static std::string name(ComponentId id);
};

}  // namespace eng
