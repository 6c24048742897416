// A generated play scene for the frame benchmarks, built in code the way the drag tests build
// theirs: a 1920 x 1080 screen, a background 60 x 10 units, the main camera with its panning
// controller, the touch dispatcher, the dragger (stops at x = -28 and 28), a ground along the
// bottom, and `items` draggable objects (a sprite 0.5 to 1.2 units a side, a fitted box
// collider, an Interactable) scattered over the room with a fixed seed, some overlapping.
#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"
#include "game/core/CameraController.h"
#include "game/core/GameManager.h"
#include "game/core/MainScript.h"
#include "game/core/TouchController.h"
#include "game/placement/Interactable.h"
#include "game/placement/ItemMover.h"

namespace bench {

constexpr double kFrame = 1.0 / 60;

// The game's drag state lives in statics: every scene starts from a clean slate.
inline void resetGameStatics() {
    game::GameManager& gm = game::GameManager::Instance();
    gm.ForUI = gm.ForMiniGame = false;
    game::CameraController::stop = false;
    game::ItemMover::stop = false;
    game::ItemMover::selectedItem.reset();
    game::TouchController::IsStop = false;
}

class PlayScene {
  public:
    std::unique_ptr<eng::Engine> engine;
    eng::Camera* camera = nullptr;
    std::vector<game::Interactable*> items;

    explicit PlayScene(int itemCount, uint32_t seed = 11) {
        resetGameStatics();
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
        ground.transform().setPosition({0, -4.5f, 0});
        auto& groundSprite = ground.addComponent<eng::SpriteRenderer>();
        groundSprite.sprite = &sprite("ground", 60, 1);
        groundSprite.sortingOrder = -9;
        ground.addComponent<eng::BoxCollider>();

        eng::GameObject& game = e.createObject("Game");
        game.addComponent<game::MainScript>().bgTransform = bg.transform();
        auto& mover = game.addComponent<game::ItemMover>();
        mover.leftStop = e.createObject("LeftStop").transform();
        mover.leftStop->setPosition({-28, 0, 0});
        mover.rightStop = e.createObject("RightStop").transform();
        mover.rightStop->setPosition({28, 0, 0});
        mover.interactableLayer.layers = {"InteractableObject"};

        const eng::Sprite* shapes[4] = {&sprite("small", 0.5f, 0.5f), &sprite("mid", 0.8f, 0.7f),
                                        &sprite("tall", 0.6f, 1.2f), &sprite("wide", 1.2f, 0.8f)};
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> x(-29, 29), y(-3.8f, 4);
        for (int i = 0; i < itemCount; ++i) {
            eng::GameObject& o = e.createObject("Item" + std::to_string(i));
            o.transform().setPosition({x(rng), y(rng), 0});
            auto& r = o.addComponent<eng::SpriteRenderer>();
            r.sprite = shapes[i % 4];
            r.sortingOrder = 1 + i % 50;
            o.addComponent<eng::BoxCollider>();
            items.push_back(&o.addComponent<game::Interactable>());
        }
        e.endBatch();
        frames(2);  // first-active handlers, then a plain frame
    }
    ~PlayScene() {
        engine.reset();
        resetGameStatics();
    }

    void frame() { engine->step(kFrame); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    eng::Vec2 screenOf(eng::Vec3 world) const {
        const eng::Vec3 s = camera->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    // The first item whose centre lies on screen, for a press that picks something up.
    game::Interactable& itemOnScreen() const {
        for (game::Interactable* i : items) {
            const eng::Vec3 p = i->transform().position();
            if (p.x > -7 && p.x < 7 && p.y > -3 && p.y < 3) return *i;
        }
        return *items.front();
    }

  private:
    const eng::Sprite& sprite(const char* name, float width, float height) {
        auto s = std::make_unique<eng::Sprite>();
        s->name = name;
        s->width = width * 100;
        s->height = height * 100;
        return engine->assets().add(std::move(s));
    }
};

}  // namespace bench
