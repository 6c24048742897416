// Feeds bytes to the game's data readers: as the text of a scene file, of the game manifest and
// of an asset catalog. Each reader must either take the input or fail with a SceneError; a
// failed scene leaves nothing behind, and a scene that loads must also copy (its templates and
// its first root), save, and load back from the save with the same objects and fields.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetCatalog.h"
#include "engine/data/Fields.h"
#include "engine/data/SceneError.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameManifest.h"
#include "engine/scene/SceneDumper.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneSaver.h"
#include "engine/scene/Templates.h"

namespace {

using namespace eng;

enum class Shade { Light, Dark };
[[maybe_unused]] std::span<const char* const> enumNames(Shade) {
    static constexpr const char* names[] = {"Light", "Dark"};
    return names;
}

struct Mark {
    Vec3 at;
    Ref<GameObject> object;
    std::vector<Ref<SpriteRenderer>> renderers;
    void declareFields(FieldVisitor& f) {
        f("at", at);
        f("object", object);
        f("renderers", renderers);
    }
};

// A field of every kind, so the fuzzer can reach every branch of the field reader.
class Everything : public Component {
  public:
    bool b = false;
    int i = 0;
    float f = 0;
    std::string s;
    Vec2 v2;
    Vec3 v3;
    Color c;
    Shade shade = Shade::Light;
    Ref<GameObject> object;
    Ref<Transform> transform;
    Ref<SpriteRenderer> renderer;
    Ref<Everything> other;
    const Sprite* sprite = nullptr;
    const AudioClip* clip = nullptr;
    std::vector<float> floats;
    std::vector<bool> flags;
    std::vector<std::vector<Ref<GameObject>>> grid;
    std::vector<Mark> marks;
    Mark mark;
    void declareFields(FieldVisitor& v) override {
        v("b", b);
        v("i", i);
        v("f", f);
        v("s", s);
        v("type", s);
        v("v2", v2);
        v("v3", v3);
        v("c", c);
        v("shade", shade);
        v("object", object);
        v("transform", transform);
        v("renderer", renderer);
        v("other", other);
        v("sprite", sprite);
        v("clip", clip);
        v("floats", floats);
        v("flags", flags);
        v("grid", grid);
        v("marks", marks);
        v("mark", mark);
    }
};

nlohmann::json withoutTransforms(nlohmann::json dump) {
    // World values pass through Euler angles rounded on save; fields and the tree must match.
    for (auto& o : dump["objects"])
        for (const char* k :
             {"position", "localPosition", "rotation", "localRotation", "scale", "lossyScale"})
            o.erase(k);
    dump.erase("frame");
    return dump;
}

[[noreturn]] void die(const char* what, const std::string& detail) {
    std::fprintf(stderr, "scene_loader_fuzz: %s\n%s\n", what, detail.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        TypeRegistry::global().add<Everything>("Everything");
        return true;
    }();
    (void)registered;

    EngineConfig config;
    config.echoLog = false;
    Engine engine(config);
    for (const char* name : {"room/cup", "Icons/star"}) {
        auto s = std::make_unique<Sprite>();
        s->name = name;
        s->width = s->height = 32;
        engine.assets().add(std::move(s));
    }
    auto clip = std::make_unique<AudioClip>();
    clip->name = "sfx/pop";
    engine.assets().add(std::move(clip));

    std::string_view text(reinterpret_cast<const char*>(data), size);

    // The manifest and the catalog: a clear error or a result, nothing else.
    try {
        const GameManifest m = GameManifest::parse(text, "fuzz/game.json");
        if (!m.scenes.empty() && m.buildIndex(m.scenes.front().name) != 0)
            die("a manifest's first scene is not at index 0", m.scenes.front().name);
    } catch (const SceneError&) {
    }
    try {
        AssetCatalog::loadText(engine.assets(), text, "fuzz/catalog.json");
    } catch (const SceneError&) {
    }

    LoadedScene loaded;
    try {
        loaded = SceneLoader(engine).loadText(text, "fuzz.json");
    } catch (const SceneError&) {
        if (engine.objectCount() != 0) die("a failed load left objects behind", "");
        return 0;
    }

    for (const SceneTemplate& t : loaded.document->templates)
        if (!instantiateTemplate(engine, *loaded.document, t.tree["name"].get<std::string>()))
            die("a checked template did not copy", t.tree.dump());
    if (!loaded.roots.empty())
        if (GameObject* first = engine.object(loaded.roots.front()))
            if (!instantiate(*first)) die("a live object did not copy", first->path());

    const nlohmann::json before = withoutTransforms(dumpScene(engine));
    const std::string saved = saveSceneText(engine);
    for (GameObject* root : engine.roots()) engine.destroy(*root);
    engine.step(0);
    try {
        SceneLoader(engine).loadText(saved, "saved.json");
    } catch (const SceneError& e) {
        die("a saved scene did not load back", std::string(e.what()) + "\n" + saved);
    }
    const nlohmann::json after = withoutTransforms(dumpScene(engine));
    if (after != before) die("a saved scene loaded back different", saved);
    return 0;
}
