#include "game/menus/OutDoorCoding.h"

#include "game/menus/RatePrompt.h"
#include "game/menus/SceneChanges.h"

namespace game {

void OutDoorCoding::onStart() {
    askForRating(*this);
}

void OutDoorCoding::InnDoorFunction() {
    startSceneChange(*this, "OutDoorCoding.InnDoorFunction");
}

void OutDoorCoding::MiniGame1Function() {
    startSceneChange(*this, "OutDoorCoding.MiniGame1Function");
}

}  // namespace game
