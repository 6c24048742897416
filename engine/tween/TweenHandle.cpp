#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenSystem.h"

namespace eng {

TweenBase* TweenHandle::get() const {
    return system_ ? system_->find(id_) : nullptr;
}

TweenHandle& TweenHandle::setDelay(double seconds) {
    if (auto* t = get()) t->delay = seconds;
    return *this;
}
TweenHandle& TweenHandle::setEase(Ease ease) {
    if (auto* t = get()) t->ease = ease;
    return *this;
}
TweenHandle& TweenHandle::setLoops(int count, LoopType type) {
    if (auto* t = get()) {
        t->loops = count;
        t->loopType = type;
    }
    return *this;
}
TweenHandle& TweenHandle::onStart(std::function<void()> fn) {
    if (auto* t = get()) t->onStart = std::move(fn);
    return *this;
}
TweenHandle& TweenHandle::onComplete(std::function<void()> fn) {
    if (auto* t = get()) t->onComplete = std::move(fn);
    return *this;
}
void TweenHandle::kill(bool complete) {
    if (auto* t = get()) {
        if (complete)
            system_->complete(*t);
        else
            t->finished = true;
    }
}
bool TweenHandle::isActive() const {
    return get() != nullptr;
}

}  // namespace eng
