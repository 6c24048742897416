#include "game/core/GameManager.h"

namespace game {

GameManager& GameManager::Instance() {
    static GameManager* record = new GameManager();  // lives until the process ends
    return *record;
}

}  // namespace game
