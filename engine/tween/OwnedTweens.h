// The tweens of one owner: makes tweens whose start and completion callbacks belong to a
// given component, and reaches the tween system's per-target controls.
//
// Who owns a tween's callbacks is always said by the caller, never taken from whatever
// handler happens to be running:
//   - `behaviour.tweens()` (Behaviour::tweens) makes tweens owned by that behaviour. A
//     behaviour tweening its own object from a call that another behaviour started (a drop
//     run from the dragger's release routine or from a generator's press) still owns the
//     tween, so the completion runs even if the caller has gone since.
//   - `engine.tweens().ownedBy(id)` names any owner explicitly.
//   - `engine.tweens().moveTo(...)` and the other makers of TweenSystem make tweens owned by
//     the engine: their callbacks run for as long as the target lives, so they must not
//     capture a component.
// Once the owner is destroyed its callbacks no longer run; the tween itself goes on to its
// end value. A tween whose target is destroyed is dropped without running anything.
#pragma once

#include <cstdint>

#include "engine/core/Ids.h"
#include "engine/tween/TweenSystem.h"

namespace eng {

class OwnedTweens {
  public:
    OwnedTweens(TweenSystem& system, ComponentId owner) : system_(system), owner_(owner) {}

    template <typename Prop>
    TweenHandle to(typename Prop::Target& target, Prop prop, typename Prop::Value end,
                   double duration) {
        return own(system_.to(target, prop, end, duration));
    }
    TweenHandle moveTo(Transform& t, Vec3 to, double duration);
    TweenHandle localMoveTo(Transform& t, Vec3 to, double duration);
    TweenHandle localMoveAxis(Transform& t, int axis, float to, double duration);
    TweenHandle rotateTo(Transform& t, Vec3 eulerDegrees, double duration);
    TweenHandle localRotateTo(Transform& t, Vec3 eulerDegrees, double duration);
    TweenHandle scaleTo(Transform& t, Vec3 to, double duration);
    TweenHandle shakeScale(Transform& t, double duration, Vec3 strength, int vibrato = 10,
                           float randomness = 90, bool fadeOut = true);
    TweenHandle fillTo(Image& image, float to, double duration);
    TweenHandle colorTo(SpriteRenderer& r, Color to, double duration);
    TweenHandle fadeTo(SpriteRenderer& r, float alpha, double duration);
    TweenHandle sizeTo(SpriteRenderer& r, Vec2 to, double duration);

    // The tween system's controls, whoever owns the tweens (see TweenSystem).
    void pause(uint32_t targetSerial) { system_.pause(targetSerial); }
    void play(uint32_t targetSerial) { system_.play(targetSerial); }
    void kill(uint32_t targetSerial, bool complete = false) {
        system_.kill(targetSerial, complete);
    }
    void killAll() { system_.killAll(); }
    size_t activeCount() const { return system_.activeCount(); }
    size_t activeCountFor(uint32_t targetSerial) const {
        return system_.activeCountFor(targetSerial);
    }

    ComponentId owner() const { return owner_; }
    TweenSystem& system() const { return system_; }

  private:
    TweenHandle own(TweenHandle h);

    TweenSystem& system_;
    ComponentId owner_;
};

}  // namespace eng
