// The game's process-wide state as the simulator shows and sets it: the drag statics, the
// camera's and the pointer selector's stops and every GameManager flag. They survive scene
// loads, so a dump that left them out could not explain why nothing can be picked up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace front::sim {

// {"ItemMover.selectedItem": path | null, "ItemMover.stop": b,
//  "ItemMover.previousPosition": [x, y, z], "CameraController.stop": b,
//  "TouchController.IsStop": b,
//  "GameManager": {"CamerMovement": b, ..., "SelectedLevel": n, "addcount": n}}
nlohmann::json processWideState();

// Sets a yes/no flag by name: a GameManager flag ("ForUI") or a static written as
// "Type.field" ("ItemMover.stop", "CameraController.stop", "TouchController.IsStop").
// False when there is no such flag.
bool setProcessWideFlag(std::string_view name, bool value);
// The names setProcessWideFlag knows, for errors.
std::vector<std::string> processWideFlagNames();

}  // namespace front::sim
