// A generated play scene for the frame benchmarks, built in code the way the drag and
// placement tests build theirs: a 1920 x 1080 screen, a background 60 x 10 units, the main
// camera with its panning controller, the touch dispatcher, the dragger (stops at x = -28 and
// 28, no height scaling), the sound service, and a ground: a trigger tagged "Ground" whose line
// is y = -4 and whose floor reaches up to y = -2 (an object let go there stays and takes its
// stand-up order).
//
// Then, as asked: `items` draggable objects (a sprite 0.5 to 1.2 units a side, a fitted box
// collider, an Interactable listing every placing area) scattered with a fixed seed, some
// overlapping, but none in the middle of the screen below y = 1.5; `areas` placing areas (1.6 x 0.6
// trigger, 4 points, a reference renderer) in two rows, one of them, target(), right below the
// middle; `dragged`, a 0.8 x 0.7 draggable alone in the middle, the one the drag and drop cases
// move; and `crates` 1 x 1 crates in rows of 10 standing on the ground from x = 6, each overlapping
// its neighbours by 0.02 so the whole pile touches.
#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ProcessWideState.h"
#include "game/core/CameraController.h"
#include "game/core/GameManager.h"
#include "game/core/MainScript.h"
#include "game/core/SoundManager.h"
#include "game/core/TouchController.h"
#include "game/placement/Interactable.h"
#include "game/placement/ItemMover.h"
#include "game/placement/PlacingObjectData.h"

namespace bench {

constexpr double kFrame = 1.0 / 60;

class PlayScene {
  public:
    std::unique_ptr<eng::Engine> engine;
    eng::Camera* camera = nullptr;
    std::vector<game::Interactable*> items;
    std::vector<game::PlacingObjectData*> areas;
    game::Interactable* dragged = nullptr;

    std::vector<game::Interactable*> crates;

    explicit PlayScene(int itemCount, int areaCount = 0, int crateCount = 0, uint32_t seed = 11) {
        game::resetProcessWideState();  // every scene starts from a clean slate
        eng::EngineConfig config;
        config.echoLog = false;
        engine = std::make_unique<eng::Engine>(config);
        eng::Engine& e = *engine;
        e.setScreen({1920, 1080});
        e.beginBatch();

        eng::GameObject& bg = e.createObject("Background");
        auto& bgSprite = bg.addComponent<eng::SpriteRenderer>();
        bgSprite.sprite = &sprite("bg", 60, 10);
        bgSprite.sortingOrder = -10;

        eng::GameObject& cam = e.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 0, -10});
        camera = &cam.addComponent<eng::Camera>();
        cam.addComponent<game::CameraController>();

        eng::GameObject& ground = e.createObject("Ground");
        ground.setTag("Ground");
        ground.transform().setPosition({0, -4, 0});
        auto& groundSprite = ground.addComponent<eng::SpriteRenderer>();
        groundSprite.sprite = &sprite("ground", 60, 2.5f);
        groundSprite.sortingOrder = -9;
        auto& floor = ground.addComponent<eng::BoxCollider>();
        floor.setSize({60, 2.5f});
        floor.setOffset({0, 0.75f});
        floor.isTrigger = true;

        eng::GameObject& game = e.createObject("Game");
        game.addComponent<game::MainScript>().bgTransform = bg.transform();
        auto& mover = game.addComponent<game::ItemMover>();
        mover.leftStop = e.createObject("LeftStop").transform();
        mover.leftStop->setPosition({-28, 0, 0});
        mover.rightStop = e.createObject("RightStop").transform();
        mover.rightStop->setPosition({28, 0, 0});
        mover.interactableLayer.layers = {"InteractableObject"};
        mover.isScalingEffectUse = false;
        auto& sounds = game.addComponent<game::SoundManager>();
        auto& effects =
            e.createObject("Effects", &game.transform()).addComponent<eng::AudioSource>();
        effects.playOnAwake = false;
        sounds.effectSource = effects;

        const eng::Sprite& areaSprite = sprite("area", 1.6f, 0.6f);
        for (int a = 0; a < areaCount; ++a) {
            eng::GameObject& o = e.createObject("Area" + std::to_string(a));
            const int column = a / 2, row = a % 2;
            o.transform().setPosition(
                {-28.5f + 3 * static_cast<float>(column) + 1.5f * row, row ? 2.0f : -1.0f, 0});
            auto& r = o.addComponent<eng::SpriteRenderer>();
            r.sprite = &areaSprite;
            r.sortingOrder = 5;
            o.addComponent<eng::BoxCollider>();
            auto& area = o.addComponent<game::PlacingObjectData>();
            area.objectForReference_SP = r;
            for (int k = 0; k < 4; ++k) {
                eng::GameObject& p = e.createObject("P" + std::to_string(k), &o.transform());
                p.transform().setLocalPosition({-0.6f + 0.4f * static_cast<float>(k), 0.3f, 0});
                area.arrayOfPoints.emplace_back(&p);
            }
            areas.push_back(&area);
        }

        const eng::Sprite* shapes[4] = {&sprite("small", 0.5f, 0.5f), &sprite("mid", 0.8f, 0.7f),
                                        &sprite("tall", 0.6f, 1.2f), &sprite("wide", 1.2f, 0.8f)};
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> x(-29, 29), y(-3.8f, 4);
        auto keepsClear = [](eng::Vec3 p) { return p.x > -3 && p.x < 3 && p.y < 1.5f; };
        for (int i = 0; i < itemCount; ++i) {
            eng::Vec3 at{x(rng), y(rng), 0};
            while (keepsClear(at)) at = {x(rng), y(rng), 0};
            items.push_back(&item("Item" + std::to_string(i), at, *shapes[i % 4], 1 + i % 50));
        }
        dragged = &item("Dragged", {-1.5f, 0.5f, 0}, *shapes[1], 60);
        const eng::Sprite& crate = sprite("crate", 1, 1);
        for (int c = 0; c < crateCount; ++c) {
            const float column = static_cast<float>(c % 10), row = static_cast<float>(c / 10);
            crates.push_back(&item("Crate" + std::to_string(c),
                                   {6 + 0.98f * column, -3.5f + 0.98f * row, 0}, crate, 1));
        }
        e.endBatch();
        frames(2);  // first-active handlers, then a plain frame
    }
    ~PlayScene() {
        engine.reset();
        game::resetProcessWideState();
    }

    void frame() { engine->step(kFrame); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    eng::Vec2 screenOf(eng::Vec3 world) const {
        const eng::Vec3 s = camera->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    // The area the drop cases aim at: the one right below the middle of the screen.
    game::PlacingObjectData& target() const { return *areas[(areas.size() / 2) & ~size_t{1}]; }

    // A draggable of `look` at `at`, drawn at `order`, that may be placed on every area. Call
    // inside the engine's batch.
    game::Interactable& item(std::string name, eng::Vec3 at, const eng::Sprite& look, int order) {
        eng::GameObject& o = engine->createObject(std::move(name));
        o.transform().setPosition(at);
        auto& r = o.addComponent<eng::SpriteRenderer>();
        r.sprite = &look;
        r.sortingOrder = order;
        o.addComponent<eng::BoxCollider>();
        auto& i = o.addComponent<game::Interactable>();
        for (game::PlacingObjectData* a : areas)
            i.arrayOfAreasToCollideWith.emplace_back(a->gameObject().getComponent<eng::Collider>());
        return i;
    }

    const eng::Sprite& sprite(const char* name, float width, float height) {
        auto s = std::make_unique<eng::Sprite>();
        s->name = name;
        s->width = width * 100;
        s->height = height * 100;
        return engine->assets().add(std::move(s));
    }
};

}  // namespace bench
