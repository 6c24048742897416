// The error a scene file, a game manifest or an asset catalog fails to load with.
//
// Its message names the file, the object path ("Room/Table/Cup") and the field
// ("SpriteRenderer.sprite", "points[2].x") where they apply, and for syntax errors the line and
// column (1-based):
//
//   rooms/kitchen.json: Room/Table/Cup: SpriteRenderer.sprite: unknown sprite "room/cup"
//   rooms/kitchen.json:12:5: syntax error: unexpected '}'
//
// Loaders throw it; the scene manager catches it and logs what() as one line, so it never
// crosses the frame loop.
#pragma once

#include <stdexcept>
#include <string>

namespace eng {

class SceneError : public std::runtime_error {
  public:
    SceneError(std::string file, std::string objectPath, std::string field, std::string problem,
               int line = 0, int column = 0);

    const std::string& file() const { return file_; }
    const std::string& objectPath() const { return objectPath_; }  // empty: the whole file
    const std::string& field() const { return field_; }            // empty: the object itself
    const std::string& problem() const { return problem_; }
    int line() const { return line_; }  // 0 unless a syntax error
    int column() const { return column_; }

  private:
    std::string file_, objectPath_, field_, problem_;
    int line_ = 0, column_ = 0;
};

}  // namespace eng
