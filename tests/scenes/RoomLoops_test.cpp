// Each play room has a soft loop of its own besides the music kept across scenes: two seconds
// into the room as the game opens it (the music setting on, as on a first start), both sound.
#include <string>

#include "RoomScript.h"

namespace {

TEST(RoomLoops, EveryPlayRoomSoundsItsOwnLoopBesideTheMusic) {
    const struct {
        const char* scene;
        const char* loop;
    } rooms[] = {{"OutDoorScene", "garden/ambience"},
                 {"LaunchScene", "music/ambience"},
                 {"KItchenScene", "kitchen/ambience"},
                 {"MakeUpRoomScene", "makeup/ambience"}};
    for (const auto& room : rooms) {
        SCOPED_TRACE(room.scene);
        gametest::resetProcessWideState();
        front::sim::SimulationOptions o;
        o.manifest = std::string(PLAY_ASSETS) + "/manifest.json";
        o.scene = room.scene;
        o.seconds = 2;
        const front::sim::SimulationResult r = front::sim::runSimulation(o);
        ASSERT_EQ(r.exitCode, 0) << r.error;
        bool own = false, music = false;
        for (const auto& voice : r.dump["audio"]["voices"]) {
            own = own || (voice["clip"] == room.loop && voice["loop"] == true);
            music = music || voice["clip"] == "menus/music";
        }
        EXPECT_TRUE(own);
        EXPECT_TRUE(music);
    }
    gametest::resetProcessWideState();
}

}  // namespace
