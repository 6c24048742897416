#include "frontends/sim/ScriptRunner.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"

namespace front::sim {

namespace {
constexpr int kFinger = 0;
}

void ScriptRunner::runFrames(long frames) {
    for (long i = 0; i < frames; ++i) engine_.step(step_);
}

void ScriptRunner::runSeconds(double seconds) {
    // Frames whose real time covers `seconds`; a tiny tolerance keeps 0.5 s at 1/60 at 30.
    runFrames(static_cast<long>(std::ceil(seconds / step_ - 1e-6)));
}

std::optional<eng::Vec2> ScriptRunner::worldToScreen(double x, double y) const {
    eng::Camera* cam = eng::Camera::main(engine_);
    if (!cam) return std::nullopt;
    eng::Vec3 s = cam->worldToScreenPoint({static_cast<float>(x), static_cast<float>(y), 0});
    return eng::Vec2{s.x, s.y};
}

std::optional<ScriptError> ScriptRunner::run(const std::vector<ScriptStep>& steps) {
    for (const ScriptStep& s : steps)
        if (auto err = runStep(s)) return err;
    return std::nullopt;
}

std::optional<ScriptError> ScriptRunner::runStep(const ScriptStep& s) {
    using K = ScriptStep::Kind;
    eng::Input& in = engine_.input();
    const eng::Vec2 at{static_cast<float>(s.a), static_cast<float>(s.b)};
    switch (s.kind) {
        case K::Wait:
            runSeconds(s.a);
            break;
        case K::Frames:
            runFrames(static_cast<long>(s.a));
            break;
        case K::Down:
            in.touchDown(kFinger, at), runFrames(1);
            break;
        case K::Move:
            in.touchMove(kFinger, at), runFrames(1);
            break;
        case K::Up:
            in.touchUp(kFinger), runFrames(1);
            break;
        case K::DownWorld:
        case K::MoveWorld: {
            auto p = worldToScreen(s.a, s.b);
            if (!p) return ScriptError{s.line, "no main camera to convert world units"};
            if (s.kind == K::DownWorld)
                in.touchDown(kFinger, *p);
            else
                in.touchMove(kFinger, *p);
            runFrames(1);
            break;
        }
        case K::Tap:
            in.touchDown(kFinger, at), runFrames(1);
            in.touchUp(kFinger), runFrames(1);
            break;
        case K::Key:
            in.keyDown(eng::Key::Escape), runFrames(1);
            in.keyUp(eng::Key::Escape), runFrames(1);
            break;
        case K::Click: {
            eng::GameObject* target = engine_.find(s.text);
            eng::Button* button = target ? target->getComponent<eng::Button>() : nullptr;
            if (!button)
                return ScriptError{s.line, "no button on an object named \"" + s.text + "\""};
            if (!engine_.eventSystem().click(*button))
                return ScriptError{s.line, "button \"" + s.text + "\" cannot be clicked now"};
            runFrames(1);
            break;
        }
        case K::TimeScale:
            engine_.setTimeScale(s.a);
            break;
    }
    return std::nullopt;
}

}  // namespace front::sim
