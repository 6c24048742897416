// Plays an input script into an engine, frame by frame at a fixed step.
#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "frontends/common/InputScript.h"

namespace front::sim {

class ScriptRunner {
  public:
    ScriptRunner(eng::Engine& engine, double frameStep) : engine_(engine), step_(frameStep) {}

    // Runs every step; stops at the first one that cannot be carried out.
    std::optional<ScriptError> run(const std::vector<ScriptStep>& steps);
    void runFrames(long frames);
    void runSeconds(double seconds);

  private:
    std::optional<ScriptError> runStep(const ScriptStep& s);
    std::optional<eng::Vec2> worldToScreen(double x, double y) const;

    eng::Engine& engine_;
    double step_;
};

}  // namespace front::sim
