// Registers the game's behaviour types under their scene names.
#pragma once

namespace game {
void registerGameTypes();
}
