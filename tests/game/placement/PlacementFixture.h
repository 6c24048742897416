// A drag scene with the pieces of placement: the scene's sound service, floors tagged
// "Ground" (the object's y is the floor line, its box reaches below it), placing areas with
// points and a reference renderer, and a drop helper that drags an object by the finger and
// lets it go. Height scaling is off so dropped objects keep their size.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "DragFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioMixer.h"
#include "game/core/SoundManager.h"
#include "game/placement/PlacingObjectData.h"

namespace gametest {

// Frames the release routine waits after the lift (0.05 s), the place move (0.25 s) and the
// falls (0.5 s) take, at 60 frames a second.
constexpr int kReleaseFrames = 3;
constexpr int kPlaceFrames = 15;
constexpr int kFallFrames = 30;

class PlacementFixture : public DragFixture {
  protected:
    game::SoundManager& sounds = makeSounds();

    PlacementFixture() { mover.isScalingEffectUse = false; }

    game::SoundManager& makeSounds() {
        engine.beginBatch();
        eng::GameObject& o = engine.createObject("Sounds");
        auto& s = o.addComponent<game::SoundManager>();
        auto& fx = engine.createObject("Effects", &o.transform()).addComponent<eng::AudioSource>();
        fx.playOnAwake = false;
        s.effectSource = fx;
        engine.endBatch();
        return s;
    }

    const eng::AudioClip* clip(const char* name) {
        auto c = std::make_unique<eng::AudioClip>();
        c->name = name;
        c->length = 0.5f;
        return &engine.assets().add(std::move(c));
    }

    // A clip of one second.
    const eng::AnimationClip& animation(const char* name, bool loop = true) {
        auto c = std::make_unique<eng::AnimationClip>();
        c->name = name;
        c->length = 1;
        c->loop = loop;
        return engine.assets().add(std::move(c));
    }
    // An animator whose states are named after their clips; the first is the default.
    eng::Animator& animator(eng::GameObject& o, std::vector<const char*> states) {
        auto c = std::make_unique<eng::AnimatorController>();
        c->name = o.name();
        for (const char* s : states) c->states.push_back({s, &animation(s)});
        const eng::AnimatorController& controller = engine.assets().add(std::move(c));
        engine.beginBatch();
        auto& a = o.addComponent<eng::Animator>();
        a.controller = &controller;
        engine.endBatch();
        return a;
    }

    // A floor whose line is at y, `width` wide, its box reaching `depth` below the line.
    eng::GameObject& floor(float y, float width = 40, float depth = 2, const char* name = "Floor") {
        engine.beginBatch();
        eng::GameObject& o = engine.createObject(name);
        o.setTag("Ground");
        o.transform().setPosition({0, y, 0});
        auto& box = o.addComponent<eng::BoxCollider>();
        box.setSize({width, depth});
        box.setOffset({0, -depth / 2});
        box.isTrigger = true;
        engine.endBatch();
        return o;
    }

    // An area object at `at` with a trigger box of `size`, drawn at `refOrder` (its own renderer
    // is the reference), and points at the given local offsets, named "P0", "P1", ...
    game::PlacingObjectData& area(const char* name, eng::Vec3 at, eng::Vec2 size,
                                  std::vector<eng::Vec3> points, int refOrder = 7,
                                  eng::Transform* parent = nullptr) {
        engine.beginBatch();
        eng::GameObject& o = engine.createObject(name, parent);
        o.transform().setPosition(at);
        auto& r = o.addComponent<eng::SpriteRenderer>();
        r.sortingOrder = refOrder;
        auto& box = o.addComponent<eng::BoxCollider>();
        box.setSize(size);
        auto& a = o.addComponent<game::PlacingObjectData>();
        a.objectForReference_SP = r;
        for (size_t i = 0; i < points.size(); ++i) {
            std::string pointName = "P" + std::to_string(i);
            eng::GameObject& p = engine.createObject(pointName, &o.transform());
            p.transform().setLocalPosition(points[i]);
            a.arrayOfPoints.emplace_back(&p);
        }
        engine.endBatch();
        return a;
    }
    eng::GameObject& point(game::PlacingObjectData& a, size_t i) { return *a.arrayOfPoints[i]; }

    // A draggable that may be placed on these areas.
    game::Interactable& itemFor(const char* name, eng::Vec3 at, int order,
                                std::vector<game::PlacingObjectData*> areas) {
        game::Interactable& i = item(name, at, order);
        for (auto* a : areas)
            i.arrayOfAreasToCollideWith.emplace_back(a->gameObject().getComponent<eng::Collider>());
        return i;
    }

    // Picks the object up by the finger (at its position, or `grab` from it), drags it to
    // `to` and lets it go; returns once the release has handed it to its drop logic.
    void drop(game::Interactable& i, eng::Vec3 to, eng::Vec3 grab = {}) {
        downAt(i.transform().position() + grab);
        ASSERT_EQ(game::ItemMover::selectedItem.get(), &i.gameObject()) << "not picked up";
        moveTo(to + grab);
        up();
        frames(kReleaseFrames);
        ASSERT_FALSE(game::ItemMover::selectedItem) << "not released";
    }
    void settle() { frames(kFallFrames + 10); }

    // The drop has settled and the next press picks the object up again.
    void expectNextPickUp(game::Interactable& i) {
        EXPECT_FALSE(game::ItemMover::stop);
        downAt(i.transform().position());
        EXPECT_EQ(game::ItemMover::selectedItem.get(), &i.gameObject());
    }

    eng::Vec3 at(const game::Interactable& i) const { return i.transform().position(); }
    std::vector<int> orders(const game::Interactable& i) const {
        std::vector<int> out;
        for (auto* r : i.renderers()) out.push_back(r->sortingOrder);
        return out;
    }
    std::string layerOf(const game::Interactable& i) const {
        return i.gameObject().getComponent<eng::SpriteRenderer>()->sortingLayerName;
    }
    // Log lines that are exactly `line`.
    size_t logged(std::string_view line) {
        size_t n = 0;
        for (const auto& l : engine.log().lines()) n += l == line;
        return n;
    }
};

}  // namespace gametest
