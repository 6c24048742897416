#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/SceneError.h"
#include "tests/engine/scene/SceneTestTypes.h"

using namespace eng;
using namespace scenetest;

namespace {

constexpr double kStep = 1.0 / 60;

struct SceneManagerTest : ::testing::Test {
    Engine engine{eng::EngineConfig::quiet()};
    SceneManager& scenes = engine.scenes();
    SceneManagerTest() {
        registerSceneTestTypes();
        EXPECT_TRUE(scenes.openManifest(fixture("game.json")));
    }
    void loadKitchen() {
        scenes.loadScene("Kitchen");
        engine.step(kStep);
        ASSERT_EQ(scenes.activeSceneName(), "Kitchen");
        engine.log().clear();
    }
};

TEST_F(SceneManagerTest, ManifestListsScenesSettingsAndAssets) {
    EXPECT_EQ(scenes.sceneCount(), 3);
    EXPECT_EQ(scenes.manifest().firstScene, "Kitchen");
    EXPECT_EQ(scenes.manifest().buildIndex("Garden"), 1);
    EXPECT_EQ(scenes.setting("privacyAddress"), "https://example.org/privacy");
    EXPECT_EQ(scenes.setting("storeId"), "org.example.playrooms");
    EXPECT_EQ(scenes.setting("nothing"), "");
    EXPECT_TRUE(engine.log().contains("Game manifest: no setting \"nothing\""));
    EXPECT_NE(engine.assets().find<Sprite>("room/cup"), nullptr) << "its catalogs are loaded";
    EXPECT_EQ(scenes.activeSceneName(), "");
    EXPECT_EQ(scenes.activeSceneIndex(), -1);
}

TEST_F(SceneManagerTest, LoadReplacesTheSceneAtTheEndOfTheFrame) {
    scenes.loadFirstScene();
    EXPECT_EQ(engine.find("Room"), nullptr) << "nothing happens before the frame ends";
    engine.step(kStep);
    EXPECT_EQ(scenes.activeSceneName(), "Kitchen");
    EXPECT_EQ(scenes.activeSceneIndex(), 0);
    ASSERT_NE(engine.find("Room/Table/Cup"), nullptr);
    const ObjectId music = engine.find("Music")->id();
    engine.log().clear();

    scenes.loadScene(1);  // Garden, by build index
    EXPECT_NE(engine.find("Room"), nullptr);
    engine.step(kStep);
    EXPECT_EQ(scenes.activeSceneName(), "Garden");
    EXPECT_EQ(scenes.activeSceneIndex(), 1);
    EXPECT_EQ(engine.find("Room"), nullptr);
    EXPECT_EQ(engine.find("Main Camera"), nullptr);
    ASSERT_NE(engine.find("Garden/Tree"), nullptr);
    ASSERT_NE(engine.find("Music"), nullptr);
    EXPECT_EQ(engine.find("Music")->id(), music) << "the kept object is the same object";

    // The old scene goes with its handlers before the new one's run; the kept one hears nothing.
    EXPECT_EQ(handlerLines(engine.log()),
              (std::vector<std::string>{"disabled room", "disabled cup", "destroyed room",
                                        "destroyed cup", "created garden", "created tree",
                                        "enabled garden", "enabled tree"}));
}

TEST_F(SceneManagerTest, ObjectKeptFromCodeSurvives) {
    loadKitchen();
    engine.find("Room")->keepAcrossScenes();
    scenes.loadScene("Garden");
    engine.step(kStep);
    EXPECT_NE(engine.find("Room/Table/Cup"), nullptr);
    EXPECT_EQ(engine.find("Main Camera"), nullptr);
}

TEST_F(SceneManagerTest, BackgroundLoadFinishesOnALaterFrameWithProgress) {
    loadKitchen();
    AsyncSceneLoad load = scenes.loadSceneAsync("Garden");
    EXPECT_FALSE(load.isDone());
    EXPECT_EQ(load.progress(), 0);
    engine.step(kStep);
    EXPECT_FALSE(load.isDone()) << "not on the frame of the call";
    EXPECT_GT(load.progress(), 0);
    EXPECT_LT(load.progress(), 1);
    EXPECT_EQ(scenes.activeSceneName(), "Kitchen");
    EXPECT_NE(engine.find("Room"), nullptr);
    engine.step(kStep);
    EXPECT_TRUE(load.isDone());
    EXPECT_TRUE(load.succeeded());
    EXPECT_EQ(load.progress(), 1);
    EXPECT_EQ(scenes.activeSceneName(), "Garden");
    EXPECT_EQ(engine.find("Room"), nullptr);
}

TEST_F(SceneManagerTest, FailedLoadLogsOneLineAndKeepsTheScene) {
    loadKitchen();
    const size_t objects = engine.objectCount();
    scenes.loadScene("Broken");
    engine.step(kStep);
    EXPECT_EQ(scenes.activeSceneName(), "Kitchen");
    EXPECT_EQ(engine.objectCount(), objects);
    EXPECT_NE(engine.find("Room/Table/Cup"), nullptr);
    EXPECT_EQ(engine.find("Porch"), nullptr);
    EXPECT_TRUE(handlerLines(engine.log()).empty()) << "neither scene's handlers ran";
    ASSERT_EQ(engine.log().lines().size(), 1u);
    const std::string& line = engine.log().lines()[0];
    EXPECT_TRUE(line.starts_with("Scenes: cannot load \"Broken\": ")) << line;
    EXPECT_TRUE(
        line.ends_with("broken.json: Door: SpriteRenderer.sprite: unknown sprite "
                       "\"room/door\""))
        << line;

    AsyncSceneLoad load = scenes.loadSceneAsync(2);
    engine.step(kStep);
    engine.step(kStep);
    EXPECT_TRUE(load.isDone());
    EXPECT_FALSE(load.succeeded());
    EXPECT_EQ(scenes.activeSceneName(), "Kitchen");
}

TEST_F(SceneManagerTest, UnknownSceneNamesAreRefusedWithALogLine) {
    loadKitchen();
    scenes.loadScene("Attic");
    scenes.loadScene(7);
    AsyncSceneLoad load = scenes.loadSceneAsync("Cellar");
    EXPECT_TRUE(load.isDone());
    EXPECT_FALSE(load.succeeded());
    engine.step(kStep);
    EXPECT_EQ(scenes.activeSceneName(), "Kitchen");
    EXPECT_TRUE(engine.log().contains("Scenes: no scene \"Attic\" in the game manifest"));
    EXPECT_TRUE(
        engine.log().contains("Scenes: no scene at build index 7 (3 in the game manifest)"));
    EXPECT_TRUE(engine.log().contains("Scenes: no scene \"Cellar\" in the game manifest"));
}

TEST_F(SceneManagerTest, LaterRequestReplacesAWaitingOne) {
    AsyncSceneLoad first = scenes.loadSceneAsync("Kitchen");
    scenes.loadScene("Garden");
    EXPECT_TRUE(first.isDone());
    EXPECT_FALSE(first.succeeded());
    engine.step(kStep);
    EXPECT_EQ(scenes.activeSceneName(), "Garden");
    EXPECT_EQ(engine.find("Room"), nullptr);
}

// A development scene loads by name only, and has no build index.
TEST_F(SceneManagerTest, ADevelopmentSceneLoadsByNameButHasNoBuildIndex) {
    EXPECT_EQ(scenes.manifest().buildIndex("Workshop"), -1);
    scenes.loadScene(3);  // one past the build order
    engine.step(kStep);
    EXPECT_EQ(scenes.activeSceneName(), "");
    EXPECT_TRUE(
        engine.log().contains("Scenes: no scene at build index 3 (3 in the game manifest)"));
    scenes.loadScene("Workshop");
    engine.step(kStep);
    EXPECT_EQ(scenes.activeSceneName(), "Workshop");
    EXPECT_EQ(scenes.activeSceneIndex(), -1);
    EXPECT_NE(engine.find("Garden/Tree"), nullptr);
    scenes.loadScene("Kitchen");
    engine.step(kStep);
    EXPECT_EQ(scenes.activeSceneIndex(), 0);
}

TEST_F(SceneManagerTest, LoadedObjectsStartOnTheNextFrame) {
    struct Starter : Component {
        int starts = 0, updates = 0;
        void onStart() override { ++starts; }
        void onUpdate() override { ++updates; }
    };
    TypeRegistry::global().add<Starter>("Starter");
    GameManifest m;
    m.scenes = {{"S", "s.json"}};
    setAssetFileReader([](const std::string&) -> std::optional<std::string> {
        return R"({"objects": [{"name": "S", "components": [{"type": "Starter"}]}]})";
    });
    scenes.setManifest(m);
    scenes.loadScene("S");
    engine.step(kStep);
    setAssetFileReader(nullptr);
    auto* s = engine.find("S")->getComponent<Starter>();
    EXPECT_EQ(s->starts, 0);
    engine.step(kStep);
    EXPECT_EQ(s->starts, 1);
    EXPECT_EQ(s->updates, 1);
}

TEST(GameManifest, MistakesFailTheManifestAndKeepThePreviousOne) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {R"({"scenes": [{"name": "A", "file": "a.json"}], "firstScene": "B"})",
         "m.json: firstScene: no scene named \"B\""},
        {R"({"scenes": [{"name": "A"}]})", "m.json: scenes[0].file: a scene needs a file"},
        {R"({"scenes": [{"name": "A", "file": "a"}, {"name": "A", "file": "b"}]})",
         "m.json: scenes[1].name: duplicate scene \"A\""},
        {R"({"scenes": [{"name": "A", "file": "a"}], "developmentScenes": [{"name": "A", "file": "b"}]})",
         "m.json: developmentScenes[0].name: duplicate scene \"A\""},
        {R"({"settings": {"port": 80}})",
         "m.json: settings.port: expected a string, got an integer"},
        {R"({"scene": []})", "m.json: scene: unknown field"},
    };
    for (const Case& c : cases) {
        try {
            GameManifest::parse(c.text, "m.json");
            ADD_FAILURE() << "parsed " << c.text;
        } catch (const SceneError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }

    Engine engine{eng::EngineConfig::quiet()};
    ASSERT_TRUE(engine.scenes().openManifest(fixture("game.json")));
    setAssetFileReader([](const std::string& path) -> std::optional<std::string> {
        if (path != "other/game.json") return std::nullopt;
        return R"({"catalogs": ["nowhere.json"]})";
    });
    EXPECT_FALSE(engine.scenes().openManifest("other/game.json"));
    setAssetFileReader(nullptr);
    EXPECT_EQ(engine.scenes().sceneCount(), 3);
    EXPECT_TRUE(engine.log().contains("Game manifest: other/nowhere.json: cannot read the file"));
}

}  // namespace
