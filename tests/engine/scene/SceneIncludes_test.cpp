// Scene files made of other scene files: {"include": ...} entries.
#include <gtest/gtest.h>

#include <map>

#include "engine/Engine.h"
#include "engine/data/AssetCatalog.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/SceneError.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneSaver.h"
#include "engine/scene/SceneWriter.h"
#include "engine/scene/Templates.h"
#include "tests/engine/scene/SceneTestTypes.h"

using namespace eng;
using namespace scenetest;

namespace {

struct SceneIncludesTest : ::testing::Test {
    Engine engine{eng::EngineConfig::quiet()};
    SceneIncludesTest() {
        registerSceneTestTypes();
        AssetCatalog::load(engine.assets(), fixture("catalog.json"));
    }
    ~SceneIncludesTest() override { setAssetFileReader(nullptr); }

    LoadedScene loadComposed() {
        return SceneLoader(engine, PLAY_FIXTURES).loadFile(fixture("composed.json"));
    }
};

TEST_F(SceneIncludesTest, APieceIncludedTwiceKeepsItsIdsApart) {
    loadComposed();
    GameObject* left = engine.find("table");
    GameObject* right = engine.find("Room/RightTable");
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->transform().localPosition(), (Vec3{-3, 0, 0}));
    EXPECT_EQ(right->transform().localPosition(), (Vec3{3, 1, 2}));
    EXPECT_TRUE(left->activeSelf());
    EXPECT_FALSE(right->activeSelf());
    ASSERT_EQ(left->transform().childCount(), 2);
    EXPECT_EQ(left->transform().child(0)->gameObject().name(), "Top");
    EXPECT_EQ(left->transform().child(1)->gameObject().name(), "Cup");

    GameObject* floor = engine.find("Floor");
    for (GameObject* table : {left, right}) {
        SCOPED_TRACE(table->path());
        auto* probe = engine.find(table->path() + "/Top")->getComponent<Probe>();
        GameObject* cup = engine.find(table->path() + "/Cup");
        ASSERT_TRUE(probe && cup);
        EXPECT_EQ(probe->partner.get(), probe) << "a piece's ids are its own in each copy";
        EXPECT_EQ(probe->renderer.get(), cup->getComponent<SpriteRenderer>());
        EXPECT_EQ(probe->target.get(), floor) << "an id the piece does not declare is the room's";
    }

    auto* pointer = engine.find("Pointer")->getComponent<Probe>();
    EXPECT_EQ(pointer->target.get(), engine.find("table/Cup"));
    EXPECT_EQ(pointer->partner.get(), engine.find("Room/RightTable/Top")->getComponent<Probe>());
    ASSERT_EQ(pointer->targets.size(), 2u);
    EXPECT_EQ(pointer->targets[0].get(), right) << "the entry's id names the object it makes";
    EXPECT_EQ(pointer->targets[1].get(), engine.find("Room/RightTable/Top"));
}

TEST_F(SceneIncludesTest, TemplatesOfPiecesJoinTheScene) {
    LoadedScene loaded = loadComposed();
    GameObject* crumb = instantiateTemplate(engine, *loaded.document, "Crumb");
    GameObject* marker = instantiateTemplate(engine, *loaded.document, "Marker");
    ASSERT_TRUE(crumb && marker);
    EXPECT_EQ(crumb->getComponent<Probe>()->target.get(), engine.find("table/Cup"))
        << "a piece's template reaches the ids of its first inclusion";
    EXPECT_EQ(marker->getComponent<Probe>()->target.get(), engine.find("Room/RightTable/Cup"));
}

// Saves write the included objects in place; loading the save gives the same references.
TEST_F(SceneIncludesTest, SavingWritesTheExpandedObjects) {
    loadComposed();
    std::string saved = saveSceneText(engine);
    EXPECT_EQ(saved.find("include"), std::string::npos);

    // One Engine at a time: the saved text goes back into the same engine, emptied first.
    for (GameObject* root : engine.roots()) engine.destroy(*root);
    engine.step(1.0 / 60);
    Engine& other = engine;
    SceneLoader(other, "").loadText(saved, "saved.json");
    auto* pointer = other.find("Pointer")->getComponent<Probe>();
    EXPECT_EQ(pointer->target.get(), other.find("table/Cup"));
    EXPECT_EQ(pointer->targets[1].get(), other.find("Room/RightTable/Top"));
    auto* rightTop = other.find("Room/RightTable/Top")->getComponent<Probe>();
    EXPECT_EQ(rightTop->partner.get(), rightTop);
    EXPECT_EQ(rightTop->target.get(), other.find("Floor"));
}

TEST_F(SceneIncludesTest, MistakesFailTheWholeLoadNamingEveryFile) {
    const std::map<std::string, std::string> files = {
        {"scenes/piece.json", R"({"objects": [{"name": "Cup", "id": "cup"}]})"},
        {"scenes/bad-field.json",
         R"({"objects": [{"name": "Cup", "components": [{"type": "Probe", "speed": "fast"}]}]})"},
        {"scenes/syntax.json", "{\"objects\": [}"},
        {"scenes/a.json", R"({"objects": [{"include": "scenes/b.json"}]})"},
        {"scenes/b.json", R"({"objects": [{"include": "scenes/a.json"}]})"},
        {"scenes/outer.json", R"({"objects": [{"include": "scenes/bad-field.json"}]})"},
        {"scenes/with-template.json", R"({"templates": [{"name": "Cup"}]})"},
    };
    setAssetFileReader([&](const std::string& path) -> std::optional<std::string> {
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    });
    struct Case {
        const char* what;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"missing file", R"({"objects": [{"include": "scenes/none.json", "name": "P"}]})",
         "scenes/none.json: cannot read the file (included by bad.json: P)"},
        {"syntax error", R"({"objects": [{"include": "scenes/syntax.json"}]})",
         "scenes/syntax.json:1:14: syntax error"},
        {"mistake inside", R"({"objects": [{"name": "Room", "children": [
             {"include": "scenes/bad-field.json"}]}]})",
         "scenes/bad-field.json: Room/bad-field/Cup: Probe.speed: expected a number, got a "
         "string (included by bad.json: Room/bad-field)"},
        {"mistake two levels in", R"({"objects": [{"include": "scenes/outer.json"}]})",
         "scenes/bad-field.json: outer/bad-field/Cup: Probe.speed: expected a number, got a "
         "string (included by scenes/outer.json: outer/bad-field) (included by bad.json: outer)"},
        {"cycle", R"({"objects": [{"include": "scenes/a.json"}]})",
         "scenes/b.json: a/b/a: include: include cycle: bad.json -> scenes/a.json -> "
         "scenes/b.json -> scenes/a.json (included by scenes/a.json: a/b) (included by "
         "bad.json: a)"},
        {"escape", R"({"objects": [{"include": "scenes/../../secret.json"}]})",
         "bad.json: secret: include: include \"scenes/../../secret.json\" leaves the assets "
         "folder"},
        {"absolute", R"({"objects": [{"include": "/etc/piece.json"}]})",
         "bad.json: piece: include: include \"/etc/piece.json\" is not a path inside the assets "
         "folder"},
        {"not a path", R"({"objects": [{"include": 3}]})",
         "bad.json: include: expected a path string, got an integer"},
        {"key an include does not take",
         R"({"objects": [{"include": "scenes/piece.json", "components": []}]})",
         "bad.json: piece: components: unknown key (an include entry takes include, id, name, "
         "position, active)"},
        {"unknown id inside an inclusion",
         R"({"objects": [{"include": "scenes/piece.json", "id": "p"},
             {"name": "A", "components": [{"type": "Probe", "target": "#p/saucer"}]}]})",
         "bad.json: A: Probe.target: no object or component with id \"p/saucer\""},
        {"slash in an id", R"({"objects": [{"name": "A", "id": "a/b"}]})",
         "bad.json: A: id: an id may not contain '/' (\"a/b\")"},
        {"template name clash",
         R"({"objects": [{"include": "scenes/with-template.json"}],
             "templates": [{"name": "Cup"}]})",
         "scenes/with-template.json: templates/Cup: name: template name also used in bad.json "
         "(included by bad.json: with-template)"},
        {"include inside a template",
         R"({"templates": [{"name": "T", "children": [{"include": "scenes/piece.json"}]}]})",
         "bad.json: templates/T/piece: include: only a scene's objects can include files (not "
         "templates or copies)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            SceneLoader(engine, "").loadText(c.text, "bad.json");
            ADD_FAILURE() << "loaded";
        } catch (const SceneError& e) {
            std::string msg = e.what();
            if (std::string_view(c.what) == "syntax error")
                EXPECT_TRUE(msg.starts_with(c.message) &&
                            msg.ends_with("(included by bad.json: syntax)"))
                    << msg;
            else
                EXPECT_EQ(msg, c.message);
        }
        EXPECT_EQ(engine.objectCount(), 0u) << "a failed load leaves nothing behind";
    }
}

}  // namespace
