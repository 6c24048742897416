#include "engine/tween/OwnedTweens.h"

namespace eng {

TweenHandle OwnedTweens::own(TweenHandle h) {
    system_.setOwner(h.id(), owner_);
    return h;
}

TweenHandle OwnedTweens::moveTo(Transform& t, Vec3 to, double duration) {
    return own(system_.moveTo(t, to, duration));
}
TweenHandle OwnedTweens::localMoveTo(Transform& t, Vec3 to, double duration) {
    return own(system_.localMoveTo(t, to, duration));
}
TweenHandle OwnedTweens::localMoveAxis(Transform& t, int axis, float to, double duration) {
    return own(system_.localMoveAxis(t, axis, to, duration));
}
TweenHandle OwnedTweens::rotateTo(Transform& t, Vec3 eulerDegrees, double duration) {
    return own(system_.rotateTo(t, eulerDegrees, duration));
}
TweenHandle OwnedTweens::localRotateTo(Transform& t, Vec3 eulerDegrees, double duration) {
    return own(system_.localRotateTo(t, eulerDegrees, duration));
}
TweenHandle OwnedTweens::scaleTo(Transform& t, Vec3 to, double duration) {
    return own(system_.scaleTo(t, to, duration));
}
TweenHandle OwnedTweens::shakeScale(Transform& t, double duration, Vec3 strength, int vibrato,
                                    float randomness, bool fadeOut) {
    return own(system_.shakeScale(t, duration, strength, vibrato, randomness, fadeOut));
}
TweenHandle OwnedTweens::fillTo(Image& image, float to, double duration) {
    return own(system_.fillTo(image, to, duration));
}
TweenHandle OwnedTweens::colorTo(SpriteRenderer& r, Color to, double duration) {
    return own(system_.colorTo(r, to, duration));
}
TweenHandle OwnedTweens::fadeTo(SpriteRenderer& r, float alpha, double duration) {
    return own(system_.fadeTo(r, alpha, duration));
}
TweenHandle OwnedTweens::sizeTo(SpriteRenderer& r, Vec2 to, double duration) {
    return own(system_.sizeTo(r, to, duration));
}

}  // namespace eng
