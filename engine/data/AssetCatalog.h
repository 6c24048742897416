// Asset catalogs: JSON files (comments allowed) listing assets by kind, loaded into the asset
// store.
//
//   {
//     "sprites": [{"name": "Icons/star", "texture": "textures/icons.png",
//                  "rect": [0, 0, 128, 128],      // x, y, width, height in pixels
//                  "pivot": [0.5, 0.5], "pixelsPerUnit": 100,
//                  "border": [0, 0, 0, 0]}],      // left, bottom, right, top (sliced)
//     "audio":   [{"name": "sfx/pop", "file": "audio/pop.ogg", "length": 0.4}]
//   }
//
// Each top-level key is a section with its own loader; "sprites" and "audio" come built in and
// other kinds (animation clips, animator controllers, ...) add theirs with addSection. Sections
// load in the order they were added, so a later kind may name assets of an earlier one. File
// paths inside entries are kept as written: relative to the asset root.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/data/JsonFieldReader.h"

namespace eng {

// What a section loader gets for one entry.
struct CatalogEntry {
    const nlohmann::json& json;
    AssetStore& store;
    // For JsonFieldReader / readRecord: the catalog's file, the entry ("sprites[3]") as the
    // object path, and the store for entries that name other assets.
    const FieldContext& fields;

    // Throws the SceneError naming the catalog, the entry and the field.
    [[noreturn]] void fail(const std::string& field, const std::string& problem) const;
};

using CatalogSectionLoader = std::function<void(const CatalogEntry& entry)>;

class AssetCatalog {
  public:
    // Adds or replaces the loader of a section ("animationClips").
    static void addSection(std::string section, CatalogSectionLoader loader);

    // Loads every entry of a catalog into `store`; throws SceneError on the first mistake (an
    // unknown section, a malformed entry). Entries before the mistake stay loaded.
    static void loadText(AssetStore& store, std::string_view text, const std::string& file);
    static void load(AssetStore& store, const std::string& path);
};

}  // namespace eng
