// Small boards for the mini-game tests: the game fixture's camera and screen, a sound service
// with the shared clips the mini-games play, touches at world points, and lookups of what was
// played, logged and asked of the device.
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "GameFixture.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/platform/RecordingServices.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Image.h"
#include "game/minigames/DotGame.h"
#include "game/minigames/MiniGAme3.h"
#include "game/minigames/MiniGameDrag3.h"

namespace gametest {

class MiniGameFixture : public GameFixture {
  protected:
    eng::Camera& cam = camera();

    MiniGameFixture() {
        resetMiniGames();
        game::SoundManager& s = soundManager();
        s.NormalButtonSound = clip("button");
        s.ThingTapSound = clip("tap");
        s.winSound = clip("win");
        s.lossSound = clip("loss");
    }

    ~MiniGameFixture() override { resetMiniGames(); }
    static void resetMiniGames() {
        game::DotGame::instance.reset();
        game::MiniGAme3::instance.reset();
    }

    eng::RecordingServices& device() {
        return static_cast<eng::RecordingServices&>(engine.platform());
    }
    size_t vibrations() { return device().count("vibrate"); }
    size_t played(const char* clipName) { return engine.audio().playedCount(clipName); }
    size_t logged(const std::string& line) {
        const auto& lines = engine.log().lines();
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
    }
    bool loggedContaining(const std::string& part) {
        for (const auto& l : engine.log().lines())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    eng::Vec2 screenAt(eng::Vec2 world) {
        const eng::Vec3 s = cam.worldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    void tapAt(eng::Vec2 world) {
        down(screenAt(world));
        up();
    }
    void downAt(eng::Vec2 world) { down(screenAt(world)); }
    void moveTo(eng::Vec2 world) { move(screenAt(world)); }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    eng::GameObject& object(const char* name, eng::Vec2 at, eng::Transform* parent = nullptr) {
        eng::GameObject& o = engine.createObject(name, parent);
        o.transform().setPosition({at.x, at.y, 0});
        return o;
    }
    eng::Image& image(const char* name) {
        return engine.createObject(name).addComponent<eng::Image>();
    }
    // An animator whose controller has one still state a name.
    eng::Animator& animator(eng::GameObject& o, std::initializer_list<const char*> states) {
        auto c = std::make_unique<eng::AnimatorController>();
        c->name = o.name() + "Controller";
        for (const char* s : states) c->states.push_back({s, stillClip()});
        auto& a = o.addComponent<eng::Animator>();
        a.controller = &engine.assets().add(std::move(c));
        return a;
    }
    eng::BoxCollider& box(eng::GameObject& o, eng::Vec2 size, bool trigger = false) {
        auto& b = o.addComponent<eng::BoxCollider>();
        b.setSize(size);
        b.isTrigger = trigger;
        return b;
    }

  private:
    const eng::AnimationClip* stillClip() {
        if (!still_) {
            auto clip = std::make_unique<eng::AnimationClip>();
            clip->name = "still";
            still_ = &engine.assets().add(std::move(clip));
        }
        return still_;
    }
    const eng::AnimationClip* still_ = nullptr;
};

}  // namespace gametest
