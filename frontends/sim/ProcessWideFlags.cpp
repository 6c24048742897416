#include "frontends/sim/ProcessWideFlags.h"

#include "game/core/CameraController.h"
#include "game/core/GameManager.h"
#include "game/core/TouchController.h"
#include "game/placement/ItemMover.h"

namespace front::sim {

namespace {

struct Flag {
    const char* name;
    bool& (*get)();
};

bool& gm(bool game::GameManager::*field) {
    return game::GameManager::Instance().*field;
}

const Flag kFlags[] = {
    {"CamerMovement", []() -> bool& { return gm(&game::GameManager::CamerMovement); }},
    {"Tapped", []() -> bool& { return gm(&game::GameManager::Tapped); }},
    {"ForUI", []() -> bool& { return gm(&game::GameManager::ForUI); }},
    {"HandlingInstrumentSounds",
     []() -> bool& { return gm(&game::GameManager::HandlingInstrumentSounds); }},
    {"ForMiniGame", []() -> bool& { return gm(&game::GameManager::ForMiniGame); }},
    {"ForLift", []() -> bool& { return gm(&game::GameManager::ForLift); }},
    {"ItemMover.stop", []() -> bool& { return game::ItemMover::stop; }},
    {"CameraController.stop", []() -> bool& { return game::CameraController::stop; }},
    {"TouchController.IsStop", []() -> bool& { return game::TouchController::IsStop; }},
};

}  // namespace

bool setProcessWideFlag(std::string_view name, bool value) {
    for (const Flag& f : kFlags)
        if (name == f.name) {
            f.get() = value;
            return true;
        }
    return false;
}

std::vector<std::string> processWideFlagNames() {
    std::vector<std::string> out;
    for (const Flag& f : kFlags) out.emplace_back(f.name);
    return out;
}

}  // namespace front::sim
