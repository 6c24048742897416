// A drag scene with the pieces every container test needs: placing areas holding draggable
// objects on their points, a count of the sounds each clip made, and taps in world units.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "placement/PlacementFixture.h"

namespace gametest {

class ContainerFixture : public PlacementFixture {
  protected:
    // An area at `at` with `points` points 1.2 apart, each holding a draggable object named
    // "<name>Item<i>".
    game::PlacingObjectData& filledArea(const char* name, eng::Vec3 at, int points) {
        std::vector<eng::Vec3> offsets;
        for (int i = 0; i < points; ++i) offsets.push_back({1.2f * i, 0, 0});
        game::PlacingObjectData& a = area(name, at, {1.2f * points + 1, 1.5f}, offsets);
        for (int i = 0; i < points; ++i) {
            const std::string itemName = std::string(name) + "Item" + std::to_string(i);
            game::Interactable& it = itemFor("item", point(a, i).transform().position(), 10, {&a});
            it.gameObject().setName(itemName);
            it.transform().setParent(&point(a, i).transform(), true);
        }
        return a;
    }
    // The object on point i of an area.
    game::Interactable& onPoint(game::PlacingObjectData& a, int i) {
        return *point(a, i).transform().child(0)->gameObject().getComponent<game::Interactable>();
    }
    eng::Collider& colliderOf(game::PlacingObjectData& a) {
        return *a.gameObject().getComponent<eng::Collider>();
    }

    void tapAt(eng::Vec3 world) {
        downAt(world);
        up();
    }
    size_t sounded(const char* clipName) { return engine.audio().playedCount(clipName); }
    void wait(double seconds) { frames(static_cast<int>(seconds * 60 + 0.5)); }
};

}  // namespace gametest
