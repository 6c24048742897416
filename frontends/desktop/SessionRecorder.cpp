#include "frontends/desktop/SessionRecorder.h"

#include <cmath>

namespace front::desktop {

using Kind = ScriptStep::Kind;

namespace {
ScriptStep step(Kind kind, eng::Vec2 at = {}) {
    ScriptStep s;
    s.kind = kind;
    s.a = at.x;
    s.b = at.y;
    return s;
}
}  // namespace

SessionRecorder::SessionRecorder(std::string scene, int w, int h, uint64_t seed)
    : header_(
          "# recorded by game --record; replay:\n# game-sim --manifest assets/manifest.json "
          "--scene " +
          scene + " --screen " + std::to_string(w) + "x" + std::to_string(h) + " --seed " +
          std::to_string(seed) + " --input THIS_FILE\n") {}

void SessionRecorder::add(ScriptStep s) {
    // Moves between two frames merge in the engine: keep only the last one of a finger.
    if (s.kind == Kind::Move || s.kind == Kind::Move2)
        for (ScriptStep& pending : frame_)
            if (pending.kind == s.kind) {
                pending = s;
                return;
            }
    frame_.push_back(s);
}

void SessionRecorder::down(int finger, eng::Vec2 at) {
    if (finger <= 1) add(step(finger == 0 ? Kind::Down : Kind::Down2, at));
}
void SessionRecorder::move(int finger, eng::Vec2 at) {
    if (finger <= 1) add(step(finger == 0 ? Kind::Move : Kind::Move2, at));
}
void SessionRecorder::up(int finger) {
    if (finger <= 1) add(step(finger == 0 ? Kind::Up : Kind::Up2));
}
void SessionRecorder::escape() {
    ScriptStep s = step(Kind::Key);
    s.text = "escape";
    add(s);
}

void SessionRecorder::flushIdle() {
    if (idle_ <= 0) return;
    ScriptStep s = step(Kind::Frames);
    s.a = static_cast<double>(idle_);
    steps_.push_back(s);
    idle_ = 0;
}

void SessionRecorder::frameRan() {
    if (frame_.empty()) {
        // A frame the previous steps already ran in the replay is not counted twice.
        if (owed_ > 0)
            --owed_;
        else
            ++idle_;
        return;
    }
    flushIdle();
    // Each step runs a frame of its own (a key step two: press, release); this frame is the
    // first of them, the rest are owed by the frames that follow.
    long ran = 0;
    for (ScriptStep& s : frame_) {
        ran += s.kind == Kind::Key ? 2 : 1;
        steps_.push_back(s);
    }
    owed_ += ran - 1;
    frame_.clear();
}

std::string SessionRecorder::text() const {
    std::string out = header_;
    for (const ScriptStep& s : steps_) out += scriptLine(s) + "\n";
    if (idle_ > 0) out += "frames " + std::to_string(idle_) + "\n";
    return out;
}

}  // namespace front::desktop
