#include "engine/scene/GameManifest.h"

#include <nlohmann/json.hpp>

#include "engine/data/AssetFiles.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/data/JsonText.h"
#include "engine/data/SceneError.h"

namespace eng {

using nlohmann::json;

namespace {

struct ManifestScene {
    std::string name, file;
    void declareFields(FieldVisitor& f) {
        f("name", name);
        f("file", file);
    }
};

struct ManifestFile {
    std::vector<ManifestScene> scenes;
    std::string firstScene;
    std::vector<std::string> catalogs;
    void declareFields(FieldVisitor& f) {
        f("scenes", scenes);
        f("firstScene", firstScene);
        f("catalogs", catalogs);
    }
};

}  // namespace

int GameManifest::buildIndex(std::string_view sceneName) const {
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].name == sceneName) return static_cast<int>(i);
    return -1;
}

std::string GameManifest::pathOf(std::string_view relative) const {
    return joinAssetPath(root, relative);
}

GameManifest GameManifest::parse(std::string_view text, const std::string& file) {
    // Same syntax and syntax-error messages as scene files.
    json doc = parseJsonText(text, file, "a game manifest");
    FieldContext context{nullptr, nullptr, nullptr, file, ""};
    ManifestFile parsed;
    JsonFieldReader reader(doc, context, "");
    parsed.declareFields(reader);
    reader.finish({"settings"});

    GameManifest m;
    m.file = file;
    m.root = assetFolderOf(file);
    for (size_t i = 0; i < parsed.scenes.size(); ++i) {
        const ManifestScene& s = parsed.scenes[i];
        const std::string where = "scenes[" + std::to_string(i) + "]";
        if (s.name.empty()) throw SceneError(file, "", where + ".name", "a scene needs a name");
        if (s.file.empty()) throw SceneError(file, "", where + ".file", "a scene needs a file");
        if (m.buildIndex(s.name) >= 0)
            throw SceneError(file, "", where + ".name", "duplicate scene \"" + s.name + "\"");
        m.scenes.push_back({s.name, s.file});
    }
    m.firstScene = parsed.firstScene;
    if (m.firstScene.empty() && !m.scenes.empty()) m.firstScene = m.scenes.front().name;
    if (!m.firstScene.empty() && m.buildIndex(m.firstScene) < 0)
        throw SceneError(file, "", "firstScene", "no scene named \"" + m.firstScene + "\"");
    m.catalogs = std::move(parsed.catalogs);
    if (auto it = doc.find("settings"); it != doc.end()) {
        if (!it->is_object())
            throw SceneError(file, "", "settings",
                             "expected an object, got " + JsonFieldReader::describe(*it));
        for (auto& [key, value] : it->items()) {
            if (!value.is_string())
                throw SceneError(file, "", "settings." + key,
                                 "expected a string, got " + JsonFieldReader::describe(value));
            m.settings[key] = value.get<std::string>();
        }
    }
    return m;
}

GameManifest GameManifest::load(const std::string& path) {
    std::optional<std::string> text = readAssetFile(path);
    if (!text) throw SceneError(path, "", "", "cannot read the file");
    return parse(*text, path);
}

}  // namespace eng
