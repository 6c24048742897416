// Records what a player does in the desktop game as a game-sim input script with the game's
// exact frame timing: `game --record FILE` writes it, `game-sim --input FILE` replays it to the
// same state. Each input step of a script runs one frame, so a frame in which several things
// happened (a down and an up between two frames) takes as many steps, and the engine's input
// spreads them over as many frames in the game too; idle frames become `frames N`.
//
// The mouse is finger 0 (down/move/up) and the first touch-screen finger is the second finger
// (down2/move2/up2); further fingers have no script step and are left out, as is a key other
// than the back key.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "frontends/common/InputScript.h"

namespace front::desktop {

class SessionRecorder {
  public:
    // What the script's header says: the replay's command line.
    SessionRecorder(std::string scene, int screenWidth, int screenHeight, uint64_t seed);

    // Injected before a frame.
    void down(int finger, eng::Vec2 at);
    void move(int finger, eng::Vec2 at);
    void up(int finger);
    void escape();
    // After each engine step.
    void frameRan();

    // The script so far.
    std::string text() const;
    const std::vector<ScriptStep>& steps() const { return steps_; }

  private:
    void add(ScriptStep step);
    void flushIdle();

    std::string header_;
    std::vector<ScriptStep> steps_;
    std::vector<ScriptStep> frame_;  // this frame's steps, moves merged per finger
    long idle_ = 0;                  // frames without input since the last step
    long owed_ = 0;                  // frames the last steps ran beyond their own frame
};

}  // namespace front::desktop
