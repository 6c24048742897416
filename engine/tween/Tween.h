// The tween machinery: one tween drives one property of one target over a duration of scaled
// time. A property is declared once as a small struct (see TweenProperties.h):
//
//   struct LocalPositionProperty {
//       using Target = GameObject;
//       using Value = Vec3;
//       Value get(GameObject& o) const;
//       void set(GameObject& o, Value v) const;
//   };
//
// Tweens start counting time on the frame after they are made, capture their start value when
// their delay ends, and are dropped silently once their target is destroyed.
//
// Ownership of the callbacks is explicit (see OwnedTweens.h): the tweens that TweenSystem makes
// itself belong to the engine and run their callbacks for as long as their target lives;
// `ownedBy(owner)`, and `tweens()` inside a behaviour, make tweens whose callbacks belong to
// that component and stop running once it is destroyed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ids.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Easing.h"

namespace eng {

class Engine;
class Image;
class OwnedTweens;
class TweenSystem;
class SpriteRenderer;

enum class LoopType { Restart, Yoyo };

inline float tweenLerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec2 tweenLerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline Vec3 tweenLerp(Vec3 a, Vec3 b, float t) {
    return Vec3::lerp(a, b, t);
}
inline Color tweenLerp(Color a, Color b, float t) {
    return Color::lerp(a, b, t);
}
inline Quat tweenLerp(Quat a, Quat b, float t) {
    return Quat::slerp(a, b, t);
}  // shortest way

class TweenBase {
  public:
    virtual ~TweenBase() = default;

  protected:
    friend class TweenSystem;
    friend class TweenHandle;
    virtual bool targetAlive() const = 0;
    virtual void begin(Engine& engine) = 0;  // capture the start value
    virtual void apply(float t) = 0;         // 0 = start value, 1 = end value

    uint64_t id = 0;
    uint32_t targetSerial = 0;
    ComponentId owner;  // whose callbacks these are; none: the engine's
    uint64_t madeInFrame = 0;
    double duration = 0;
    double delay = 0;
    double elapsed = 0;  // within the current loop
    Ease ease = kDefaultEase;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    int loopsDone = 0;
    bool started = false;
    bool paused = false;
    bool finished = false;
    std::function<void()> onStart, onComplete;
};

template <typename Prop>
class PropertyTween final : public TweenBase {
  public:
    using Target = typename Prop::Target;
    using Value = typename Prop::Value;
    PropertyTween(Target& target, Prop prop, Value end) : target_(target), prop_(prop), to_(end) {}

  private:
    bool targetAlive() const override {
        Target* t = target_.get();
        if (!t) return false;
        if constexpr (std::is_same_v<Target, GameObject>)
            return !t->isDestroying();
        else
            return !t->isDestroying() && !t->gameObject().isDestroying();
    }
    void begin(Engine&) override { from_ = prop_.get(*target_.get()); }
    void apply(float t) override { prop_.set(*target_.get(), tweenLerp(from_, to_, t)); }

    Ref<Target> target_;
    Prop prop_;
    Value from_{}, to_{};
};

// Chainable settings of a tween just made; harmless once the tween has ended.
class TweenHandle {
  public:
    TweenHandle() = default;
    TweenHandle(TweenSystem* system, uint64_t id) : system_(system), id_(id) {}

    TweenHandle& setDelay(double seconds);
    TweenHandle& setEase(Ease ease);
    // count -1 loops forever.
    TweenHandle& setLoops(int count, LoopType type = LoopType::Restart);
    TweenHandle& onStart(std::function<void()> fn);
    TweenHandle& onComplete(std::function<void()> fn);
    void kill(bool complete = false);
    bool isActive() const;
    uint64_t id() const { return id_; }

  private:
    TweenBase* get() const;
    TweenSystem* system_ = nullptr;
    uint64_t id_ = 0;
};

class TweenSystem {
  public:
    explicit TweenSystem(Engine& engine) : engine_(engine) {}

    // Makes tweens whose callbacks belong to `owner` (defined in OwnedTweens.h).
    OwnedTweens ownedBy(ComponentId owner);

    // The makers below make tweens owned by the engine.
    // Tweens `target`'s property to `end` over `duration` seconds.
    template <typename Prop>
    TweenHandle to(typename Prop::Target& target, Prop prop, typename Prop::Value end,
                   double duration) {
        auto t = std::make_unique<PropertyTween<Prop>>(target, prop, end);
        return add(std::move(t), serialOf(target), duration);
    }

    // The transform tweens.
    TweenHandle moveTo(Transform& t, Vec3 to, double duration);
    TweenHandle localMoveTo(Transform& t, Vec3 to, double duration);
    TweenHandle localMoveAxis(Transform& t, int axis, float to, double duration);  // 0 x, 1 y, 2 z
    TweenHandle rotateTo(Transform& t, Vec3 eulerDegrees, double duration);
    TweenHandle localRotateTo(Transform& t, Vec3 eulerDegrees, double duration);
    TweenHandle scaleTo(Transform& t, Vec3 to, double duration);
    // Shakes the local scale around its start value and ends on it. `vibrato` shakes per
    // second; `randomness` (degrees, 0..180) how far each shake's direction strays from the
    // opposite of the last; fadeOut shrinks the shakes towards the end.
    TweenHandle shakeScale(Transform& t, double duration, Vec3 strength, int vibrato = 10,
                           float randomness = 90, bool fadeOut = true);
    // A UI image's fill amount (0..1; defined with Image).
    TweenHandle fillTo(Image& image, float to, double duration);

    // The sprite tweens (defined in SpriteRenderer.cpp); they are keyed by the renderer, so
    // pause / kill them with serialOf(renderer).
    TweenHandle colorTo(SpriteRenderer& r, Color to, double duration);
    TweenHandle fadeTo(SpriteRenderer& r, float alpha, double duration);
    // The sliced draw size, in local units.
    TweenHandle sizeTo(SpriteRenderer& r, Vec2 to, double duration);

    // Pausing a target holds its tweens where they are (their completions do not run) until
    // play() lets them go on.
    void pause(uint32_t targetSerial);
    void play(uint32_t targetSerial);
    void kill(uint32_t targetSerial, bool complete = false);
    // Stops every tween without completing it.
    void killAll();

    size_t activeCount() const;
    size_t activeCountFor(uint32_t targetSerial) const;
    void update(double dt, uint64_t frame);

    static uint32_t serialOf(const GameObject& o) { return o.id().serial; }
    static uint32_t serialOf(const Transform& t) { return t.gameObject().id().serial; }
    static uint32_t serialOf(const Component& c) { return c.id().serial; }

  private:
    friend class TweenHandle;
    friend class OwnedTweens;
    void setOwner(uint64_t id, ComponentId owner);
    TweenHandle add(std::unique_ptr<TweenBase> t, uint32_t serial, double duration);
    TweenBase* find(uint64_t id) const;
    void advance(TweenBase& t, double dt);
    void complete(TweenBase& t);
    void runCallback(TweenBase& t, std::function<void()>& fn);

    Engine& engine_;
    std::vector<std::unique_ptr<TweenBase>> tweens_;  // in start order
    uint64_t nextId_ = 0;
    int updating_ = 0;
};

}  // namespace eng
