// The scene names of the menus/ behaviours.
#include "engine/core/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/menus/CaliingRatePanel.h"
#include "game/menus/ExitPopUp.h"
#include "game/menus/MainMenu.h"
#include "game/menus/OpenAppDemoScript.h"
#include "game/menus/PrivacyPolicy.h"
#include "game/menus/_1MainMenu.h"

namespace game {

void registerMenuTypes(eng::TypeRegistry& registry) {
    // The main menus and their popups.
    registry.add<_1MainMenu>("_1MainMenu");
    registry.add<MainMenu>("MainMenu");
    registry.add<ExitPopUp>("ExitPopUp");
    registry.add<PrivacyPolicy>("PrivacyPolicy");
    registry.add<CaliingRatePanel>("CaliingRatePanel");
    registry.add<OpenAppDemoScript>("OpenAppDemoScript");
}

}  // namespace game
