// Reads and writes the engine's data files (scenes, manifests, catalogs): JSON with comments
// allowed, whose top level must be an object.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

// Throws SceneError naming `file` and, for a syntax error, its line and column; `what` names
// the kind of file in the message for a top level that is not an object ("a scene").
nlohmann::json parseJsonText(std::string_view text, const std::string& file, const char* what);

// Indented text with a newline at the end. Arrays of plain values stay on one line, and keys
// come in reading order for scene files (name, type, id, tag, ..., then fields by name, then
// components and children). Bad UTF-8 in strings is replaced, never thrown about.
std::string formatJson(const nlohmann::json& value);

}  // namespace eng
