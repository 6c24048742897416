// The simulator's input scripts: plain text, one step a line, `#` starts a comment.
//
//   wait S              run frames for S seconds of real time
//   frames N            run N frames
//   down X Y            first touch goes down at screen pixels (from the lower-left corner)
//   move X Y            it moves there
//   up                  it lifts
//   down-world X Y      the same in world units, through the main camera
//   move-world X Y
//   tap X Y             down, one frame, up
//   key escape          the back key, pressed and released
//   click NAME          press and release the UI button on the object named NAME (or a path)
//   timescale V         set the time scale
//
// Each touch, key and click step runs one frame after injecting, so every step is seen.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace front {

struct ScriptStep {
    enum class Kind {
        Wait,
        Frames,
        Down,
        Move,
        Up,
        DownWorld,
        MoveWorld,
        Tap,
        Key,
        Click,
        TimeScale
    };
    Kind kind = Kind::Frames;
    double a = 0, b = 0;
    std::string text;  // key or object name
    int line = 0;
};

struct ScriptError {
    int line;
    std::string message;
    std::string describe(const std::string& file) const;
};

// Parses a whole script; the first malformed line stops it with its line number.
struct ParsedScript {
    std::vector<ScriptStep> steps;
    std::optional<ScriptError> error;
};
ParsedScript parseInputScript(const std::string& text);

}  // namespace front
