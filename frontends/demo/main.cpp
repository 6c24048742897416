// A headless tour of the engine core: a few objects, a tween and a routine, run for a few
// seconds of fixed frames, then the log.
#include <cstdio>

#include "engine/Behaviour.h"
#include "engine/Engine.h"

namespace {

class Bouncer : public eng::Behaviour {
protected:
    void onStart() override {
        tweens()
            .localMoveAxis(transform(), 1, 2.0f, 0.5)
            .setEase(eng::Ease::OutBounce)
            .setLoops(2, eng::LoopType::Yoyo)
            .onComplete([this] { log().write(gameObject().name() + " landed"); });
        startRoutine(countdown());
    }

    eng::Routine countdown() {
        for (int i = 3; i > 0; --i) {
            log().write(gameObject().name() + " counts " + std::to_string(i) + " at t=" +
                        std::to_string(time().time).substr(0, 4));
            co_await eng::wait(0.25);
        }
        log().write(gameObject().name() + " is done counting");
    }
};

}  // namespace

int main() {
    eng::Engine engine;
    engine.log().setEcho(false);
    eng::GameObject& room = engine.createObject("Room");
    for (const char* name : {"Ball", "Cup"}) {
        eng::GameObject& o = engine.createObject(name, &room.transform());
        o.addComponent<Bouncer>();
    }
    eng::FixedClock clock;
    for (int frame = 0; frame < 90; ++frame) engine.step(clock.tick());

    for (const auto& line : engine.log().lines()) std::printf("%s\n", line.c_str());
    std::printf("Ball ends at y=%.2f after %llu frames\n",
                engine.find("Room/Ball")->transform().position().y,
                static_cast<unsigned long long>(engine.time().frameCount));
    return 0;
}
