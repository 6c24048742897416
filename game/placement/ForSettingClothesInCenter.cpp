#include "game/placement/ForSettingClothesInCenter.h"

#include "engine/core/GameObject.h"

namespace game {

void ForSettingClothesInCenter::onUpdate() {
    if (transform().childCount() > 0)
        if (eng::Transform* first = transform().child(0)) first->setLocalPosition({0, 0, 0});
}

}  // namespace game
