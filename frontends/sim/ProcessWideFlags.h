// The yes/no process-wide flags a simulator script may set (`flag NAME 0|1`): the GameManager
// flags by their field names ("ForUI") and the stops written as "Type.field" ("ItemMover.stop",
// "CameraController.stop", "TouchController.IsStop"). The dump reads all process-wide state
// through game::processWideStateJson.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace front::sim {

// False when there is no flag by that name.
bool setProcessWideFlag(std::string_view name, bool value);
// The names setProcessWideFlag knows, for errors.
std::vector<std::string> processWideFlagNames();

}  // namespace front::sim
