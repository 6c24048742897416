#include "engine/scene/Templates.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/data/SceneError.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/scene/SceneTestTypes.h"

using namespace eng;
using namespace scenetest;

namespace {

constexpr double kStep = 1.0 / 60;

struct TemplatesTest : ::testing::Test {
    Engine engine{eng::EngineConfig::quiet()};
    TemplatesTest() {
        registerSceneTestTypes();
        EXPECT_TRUE(engine.scenes().openManifest(fixture("game.json")));
        engine.scenes().loadScene("Kitchen");
        engine.step(kStep);
        engine.log().clear();
    }
};

TEST_F(TemplatesTest, TemplateCopyReferencesPointAtTheCopy) {
    GameObject* room = engine.find("Room");
    GameObject* a = instantiate(engine, "Cup", &room->transform());
    GameObject* b = instantiate(engine, "Cup");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->transform().parent(), &room->transform());
    EXPECT_EQ(room->transform().child(room->transform().childCount() - 1), &a->transform())
        << "appended last";
    EXPECT_EQ(b->transform().parent(), nullptr);

    for (GameObject* copy : {a, b}) {
        auto* probe = copy->getComponent<Probe>();
        ASSERT_TRUE(probe);
        GameObject* handle =
            copy->transform().child(0) ? &copy->transform().child(0)->gameObject() : nullptr;
        ASSERT_TRUE(handle);
        EXPECT_EQ(probe->label, "copy");
        EXPECT_EQ(probe->target.get(), handle) << "inside the template: the copy's own child";
        EXPECT_EQ(probe->renderer.get(), handle->getComponent<SpriteRenderer>());
        EXPECT_EQ(probe->partner.get(), probe);
        EXPECT_EQ(probe->anchor.get(), &engine.find("Room/Table")->transform())
            << "outside the template: the scene's object";
        ASSERT_EQ(probe->targets.size(), 2u);
        EXPECT_EQ(probe->targets[0].get(), handle);
        EXPECT_EQ(probe->targets[1].get(), engine.find("Room/Table/Cup"));
    }
    EXPECT_EQ(handlerLines(engine.log()),
              (std::vector<std::string>{"created cup copy", "enabled cup copy", "created cup copy",
                                        "enabled cup copy"}));
}

TEST_F(TemplatesTest, UnknownTemplateLogsAndGivesNothing) {
    const size_t before = engine.objectCount();
    EXPECT_EQ(instantiate(engine, "Saucer"), nullptr);
    EXPECT_EQ(engine.objectCount(), before);
    EXPECT_TRUE(engine.log().contains("Instantiate: no template \"Saucer\""));
}

TEST_F(TemplatesTest, TemplateReferenceToADestroyedSceneObjectIsUnset) {
    engine.destroy(*engine.find("Room/Table"));
    engine.step(kStep);
    GameObject* copy = instantiate(engine, "Cup");
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->getComponent<Probe>()->anchor);
}

TEST_F(TemplatesTest, CopyOfALiveObjectRemapsInsideReferencesAndKeepsOutsideOnes) {
    GameObject* table = engine.find("Room/Table");
    GameObject* cup = engine.find("Room/Table/Cup");
    auto* original = cup->getComponent<Probe>();
    original->count = 42;  // set by code, not by the file
    original->anchor = table->transform();
    cup->transform().setLocalEulerAngles({0, 0, 33.3f});
    GameObject& lid = engine.createObject("Lid", &cup->transform());
    lid.setActive(false);
    original->targets = {Ref<GameObject>(lid), Ref<GameObject>(table)};
    engine.log().clear();

    GameObject* shelf = engine.find("Room/Shelf");
    shelf->setActive(true);
    engine.log().clear();
    GameObject* copy = instantiate(*cup, &shelf->transform());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, cup);
    EXPECT_EQ(copy->name(), "Cup");
    EXPECT_EQ(copy->tag(), "Item");
    EXPECT_EQ(copy->transform().parent(), &shelf->transform());
    EXPECT_EQ(copy->transform().localPosition(), cup->transform().localPosition());
    EXPECT_EQ(copy->transform().localRotation().z, cup->transform().localRotation().z)
        << "exact turn, not rounded Euler angles";

    auto* probe = copy->getComponent<Probe>();
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->count, 42);
    EXPECT_EQ(probe->mood, Mood::Happy);
    EXPECT_EQ(probe->icon, original->icon);
    EXPECT_EQ(probe->partner.get(), probe) << "inside: the copy's own probe";
    EXPECT_EQ(probe->renderer.get(), copy->getComponent<SpriteRenderer>());
    EXPECT_EQ(probe->anchor.get(), &table->transform()) << "outside: kept";
    EXPECT_EQ(probe->target.get(), table);
    ASSERT_EQ(copy->transform().childCount(), 1);
    GameObject& lidCopy = copy->transform().child(0)->gameObject();
    EXPECT_NE(&lidCopy, &lid);
    EXPECT_FALSE(lidCopy.activeSelf());
    ASSERT_EQ(probe->targets.size(), 2u);
    EXPECT_EQ(probe->targets[0].get(), &lidCopy);
    EXPECT_EQ(probe->targets[1].get(), table);
    EXPECT_EQ(original->partner.get(), original) << "the original is untouched";
    EXPECT_EQ(original->targets[0].get(), &lid);
    EXPECT_EQ(handlerLines(engine.log()), (std::vector<std::string>{"created cup", "enabled cup"}));
}

TEST_F(TemplatesTest, CopyOfAnObjectBeingDestroyedIsRefused) {
    GameObject* cup = engine.find("Room/Table/Cup");
    engine.destroy(*cup);
    EXPECT_EQ(instantiate(*cup), nullptr);
    EXPECT_TRUE(engine.log().contains("Instantiate: Room/Table/Cup is being destroyed"));
}

TEST_F(TemplatesTest, CopyLeavesOutComponentsOfUnregisteredTypes) {
    struct Secret : Component {};
    GameObject& thing = engine.createObject("Thing");
    thing.addComponent<Secret>();
    thing.addComponent<SpriteRenderer>().sortingOrder = 5;
    GameObject* copy = instantiate(thing);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->components().size(), 1u);
    EXPECT_EQ(copy->getComponent<SpriteRenderer>()->sortingOrder, 5);
    EXPECT_TRUE(engine.log().contains("Thing has a Secret, which is not a registered type"));
}

}  // namespace
