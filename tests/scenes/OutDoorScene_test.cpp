// The garden as a child plays it: assets/scripts/rooms-garden.txt played through the simulator
// into the real room (where things end, what sounded, the sizes of lifted and landed things,
// the furniture's squash, the fireflies), and the room itself loaded into an engine for what
// a script cannot show (the fireflies' blink chains, the entrance sign's pin on other screens,
// the surfaces every thing may rest on).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "RoomScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetFiles.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "frontends/sim/Simulation.h"
#include "game/GameTypes.h"

namespace {

using nlohmann::json;

using gametest::component;
using gametest::objectAt;
using gametest::oneShotCounts;

struct Garden {
    static constexpr const char* kScene = "OutDoorScene";
    static constexpr const char* kScript = "rooms-garden.txt";
};
using GardenScript = gametest::RoomScript<Garden>;

TEST_F(GardenScript, RunsCleanlyInTheRoomItsHeaderNamesAndEndsWhereItBegan) {
    expectACleanRunBackAtTheStart();
}

// Every thing the script carried ends on the place it was given, and the places it left are
// free again.
TEST_F(GardenScript, ThingsEndOnThePlacesTheyWereGiven) {
    const std::string bench = "characters/GardenBench/Seat/SeatPoint0";
    const std::string mia = bench + "/Mia";
    const std::string basket = "toys/PicnicBlanket/Top/Spot2/PicnicBasket";
    const struct {
        const char* what;
        std::string parent;
    } placed[] = {
        {"Mia", bench},
        {"Sandwich", mia + "/PlacingObjectForLeftHand/Point"},
        {"JuiceBox", mia + "/PlacingObjectForRightHand/Point"},
        {"Kite", "toys/PicnicBlanket/Top/Spot1"},
        {"Watermelon", basket + "/Inside/Spot0"},
        {"Strawberry", basket + "/Inside/Spot1"},
        {"SunHat", "toys/GardenTable/Top/Spot1"},
        {"Cupcake", "toys/Shed/ShelfTop/Spot2"},
        {"Tulip", "props/PlaceAreaPlant1/Spot"},
        {"Gnome", "toys/Wheelbarrow/Bed/Spot0"},
    };
    const json& d = dump();
    for (const auto& p : placed) {
        SCOPED_TRACE(p.what);
        const json& o = object(d, p.parent + "/" + p.what);
        EXPECT_EQ(o["parent"], p.parent);
        const json* i =
            component(o, p.what == std::string("Mia") ? "CharacterManager" : "Interactable");
        ASSERT_TRUE(i);
        EXPECT_TRUE((*i)["fields"]["ChildOfPAO"].get<bool>());
    }
    // The places they left are free again.
    for (const char* left : {"toys/Tree/Branch/Spot0", "toys/PicnicBlanket/Top/Spot0",
                             "toys/PicnicBlanket/Top/Spot4", "toys/GardenTable/Top/Spot2"}) {
        SCOPED_TRACE(left);
        for (const auto& o : d["objects"]) EXPECT_NE(o["parent"], left) << o["path"];
    }
    // The garden's activity went on beside it: the patch was dug, so seeds may go in now.
    const json& patch = object(d, "activities/Patch");
    EXPECT_TRUE((*component(patch, "MudDigging"))["fields"]["isDigged"].get<bool>());
    const json& seedArea = object(d, "activities/Patch/Areas/SeedArea");
    EXPECT_TRUE((*component(seedArea, "BoxCollider"))["enabled"].get<bool>());
}

// Each tap on furniture answers with its sound, each placement with the place's sound, the
// activities with theirs; picked-up things with their tap sounds.
TEST_F(GardenScript, EveryTapAndEveryDropIsAnsweredBySound) {
    const std::map<std::string, int> shots = oneShotCounts(dump());
    const std::map<std::string, int> expected{
        {"garden/squeak", 2},     // the wheelbarrow, the swing
        {"garden/rustle", 1},     // the tree
        {"garden/knock", 4},      // the bench, the fence, the shed, the table
        {"garden/place", 4},      // the kite, the watermelon, the sun hat, the cupcake
        {"characters/give", 2},   // the sandwich and the juice into Mia's hands
        {"characters/sit", 1},    // Mia on the bench
        {"sfx/place", 4},         // the tulip into its pot; the shovel, the frisbee, Mia landing
        {"activities/dig", 1},    // the shovel on the patch
        {"activities/click", 2},  // the garden tap on and off
        {"garden/crunch", 3},     // the sandwich, the watermelon and the cupcake picked up
        {"sfx/whoosh", 1},        // the kite picked up
    };
    for (const auto& [clip, n] : expected) {
        auto it = shots.find(clip);
        EXPECT_EQ(it == shots.end() ? 0 : it->second, n) << clip;
    }
    // Mia, picked up twice, says one of her three lines each time.
    int voices = 0;
    for (const char* v : {"characters/mia-0", "characters/mia-1", "characters/mia-2"})
        voices += shots.count(v) ? shots.at(v) : 0;
    EXPECT_EQ(voices, 2);
}

// A lifted thing shrinks with its height to seven tenths of its size at most, and once
// everything has landed each thing is at its own resting scale.
TEST_F(GardenScript, LiftedThingsKeepTheirSizeAndLandedOnesAreAtRest) {
    for (const char* file : {"holding-frisbee.json", "holding-mia.json", "holding-kite.json"}) {
        SCOPED_TRACE(file);
        const json& d = dump(file);
        const json& held = d["processWide"]["ItemMover.selectedItem"];
        ASSERT_TRUE(held.is_string()) << "nothing was being dragged";
        const std::string path = held.get<std::string>();
        const json* o = objectAt(d, path);
        ASSERT_TRUE(o) << path;
        EXPECT_GE((*o)["lossyScale"][0].get<double>(), 0.7 - 1e-4);
        int drawn = 0;
        for (const auto& part : d["objects"]) {
            const std::string p = part["path"];
            if (p != path && p.rfind(path + "/", 0) != 0) continue;
            for (const auto& r : part["renderers"]) {
                if (!part["activeInHierarchy"].get<bool>()) continue;
                ++drawn;
                EXPECT_EQ(r["sortingLayer"], "Drag_Layer") << p;
            }
        }
        EXPECT_GT(drawn, 0);
    }
    int things = 0;
    for (const auto& o : dump()["objects"]) {
        const json* i = component(o, "Interactable");
        if (!i) i = component(o, "CharacterManager");
        if (!i) i = component(o, "ClothAttacherObjects");
        if (!i || !(*i)["fields"]["isAllowToDrag"].get<bool>()) continue;
        if (o["path"].get<std::string>().rfind("Main Camera/CharacterBar", 0) == 0) continue;
        ++things;
        SCOPED_TRACE(o["path"].get<std::string>());
        const json& rest = (*i)["fields"]["originalScale"];
        for (int k = 0; k < 2; ++k)
            EXPECT_NEAR(o["scale"][k].get<double>(), rest[k].get<double>(), 1e-4);
    }
    EXPECT_GE(things, 25);
}

// The wheelbarrow squashes a moment after its tap and is back at its size by the end; so is
// every piece of furniture that was tapped.
TEST_F(GardenScript, TappedFurnitureSquashesAndSettlesBack) {
    const json& squashed = object(dump("barrow-tapped.json"), "toys/Wheelbarrow");
    EXPECT_GT(std::abs(squashed["scale"][0].get<double>() - 1) +
                  std::abs(squashed["scale"][1].get<double>() - 1),
              1e-3);
    for (const char* path : {"toys/Wheelbarrow", "toys/Tree", "toys/Fence", "toys/Shed",
                             "toys/GardenTable", "characters/GardenBench", "characters/Swing"}) {
        SCOPED_TRACE(path);
        const json& o = object(dump(), path);
        EXPECT_NEAR(o["scale"][0].get<double>(), 1, 1e-5);
        EXPECT_NEAR(o["scale"][1].get<double>(), 1, 1e-5);
    }
}

// The fireflies by the flowers blink by themselves: each is clear or opaque white whenever it is
// seen, and they are not all as they were at the start.
TEST_F(GardenScript, FirefliesTwinkle) {
    int changed = 0;
    for (int i = 0; i < 4; ++i) {
        const std::string path = "toys/Fireflies/Firefly" + std::to_string(i);
        std::set<double> seen;
        for (const char* file : {"start.json", "right-end.json", "fireflies-later.json"}) {
            const double alpha = object(dump(file), path)["renderers"][0]["color"][3].get<double>();
            EXPECT_TRUE(alpha == 0 || alpha == 1) << path << " in " << file;
            seen.insert(alpha);
        }
        changed += seen.size() > 1;
    }
    EXPECT_GT(changed, 0);
}

// The script depends on nothing but the room's opening state: played after the main menu's play
// button has led into the garden (as the journey will play it), it ends the same way.
TEST_F(GardenScript, EndsTheSameWhenTheMenuLeadsIntoTheGarden) {
    auto text = eng::readAssetFile(std::string(PLAY_ASSETS) + "/scripts/" + Garden::kScript);
    ASSERT_TRUE(text);
    const std::filesystem::path spliced =
        std::filesystem::temp_directory_path() / "play-rooms-garden-spliced.txt";
    {
        std::ofstream out(spliced);
        out << "wait 1.5\nclick PlayButton\nwait 6.5\nframes 4\n" << *text;
    }
    gametest::resetProcessWideState();
    front::sim::SimulationOptions o;
    o.manifest = std::string(PLAY_ASSETS) + "/manifest.json";
    o.scene = "MainMenu";
    o.inputScript = spliced.string();
    const front::sim::SimulationResult r = front::sim::runSimulation(o);
    gametest::resetProcessWideState();
    std::filesystem::remove(spliced);
    ASSERT_EQ(r.exitCode, 0) << r.error;
    EXPECT_EQ(r.dump["scene"], "OutDoorScene");
    auto parents = [](const json& d) {
        std::map<std::string, json> p;
        for (const auto& o : d["objects"]) p[o["path"].get<std::string>()] = o["parent"];
        return p;
    };
    EXPECT_EQ(parents(r.dump), parents(dump()));
}

// The room loaded into an engine, for what dumps do not show.
class GardenRoom : public ::testing::Test {
  protected:
    GardenRoom() {
        gametest::resetProcessWideState();
        game::registerGameTypes();
    }
    ~GardenRoom() override { gametest::resetProcessWideState(); }

    static std::unique_ptr<eng::Engine> open(eng::Screen screen) {
        auto engine = std::make_unique<eng::Engine>(eng::EngineConfig::quiet());
        engine->setScreen(screen);
        EXPECT_TRUE(engine->scenes().openManifest(PLAY_ASSETS "/manifest.json"));
        engine->scenes().loadScene("OutDoorScene");
        engine->scenes().endOfFrame();
        return engine;
    }
    static void frames(eng::Engine& engine, int n) {
        for (int i = 0; i < n; ++i) engine.step(gametest::kStep);
    }
};

// Each firefly runs one blink chain while its group is shown: hiding the group stops them
// all and freezes their colours, showing it again starts exactly one per firefly, clear first.
TEST_F(GardenRoom, EachFireflyRunsOneBlinkChainWhileShown) {
    auto room = open({1920, 1080});
    eng::Engine& engine = *room;
    frames(engine, 30);
    eng::GameObject* group = engine.find("toys/Fireflies");
    ASSERT_TRUE(group);
    std::vector<eng::SpriteRenderer*> flies;
    for (int i = 0; i < group->transform().childCount(); ++i)
        flies.push_back(
            group->transform().child(i)->gameObject().getComponent<eng::SpriteRenderer>());
    ASSERT_EQ(flies.size(), 4u);

    const size_t running = engine.routines().activeCount();
    group->setActive(false);
    EXPECT_EQ(engine.routines().activeCount(), running - flies.size());
    std::vector<float> frozen;
    for (auto* f : flies) frozen.push_back(f->color.a);
    frames(engine, 120);
    for (size_t i = 0; i < flies.size(); ++i) EXPECT_EQ(flies[i]->color.a, frozen[i]) << i;

    group->setActive(true);
    EXPECT_EQ(engine.routines().activeCount(), running);
    for (auto* f : flies) EXPECT_EQ(f->color.a, 0.0f);
    int flips = 0;
    std::vector<float> last(flies.size(), 0.0f);
    for (int n = 0; n < 300; ++n) {
        frames(engine, 1);
        for (size_t i = 0; i < flies.size(); ++i)
            if (flies[i]->color.a != last[i]) ++flips, last[i] = flies[i]->color.a;
    }
    // Four chains, each flipping after a wait of 0 to 1 s: about forty flips in 5 s; a second
    // chain per firefly would make about eighty.
    EXPECT_GT(flips, 16);
    EXPECT_LT(flips, 60);
}

// The entrance sign stands at the left edge of the opening view whatever the screen's shape,
// and is sized with the camera (5 x 0.26).
TEST_F(GardenRoom, TheEntranceSignIsPinnedToTheLeftEdgeOfTheOpeningView) {
    for (eng::Screen screen :
         {eng::Screen{1920, 1080}, eng::Screen{1024, 768}, eng::Screen{2400, 1080}}) {
        SCOPED_TRACE(screen.width);
        auto room = open(screen);
        eng::GameObject* sign = room->find("toys/EntranceSign");
        ASSERT_TRUE(sign);
        EXPECT_NEAR(sign->transform().position().x, -5.0f * screen.aspect(), 1e-3);
        EXPECT_NEAR(sign->transform().position().y, -2.3, 1e-4);
        EXPECT_NEAR(sign->transform().lossyScale().x, 1.3, 1e-4);
        EXPECT_NEAR(sign->transform().lossyScale().y, 1.3, 1e-4);
    }
}

// Nothing falls through the garden's furniture: every thing that is not a character or a garment
// lists each surface of the garden it may rest on (and every one answers a pick-up with a sound).
TEST_F(GardenScript, EveryThingListsEveryGardenSurface) {
    const std::set<std::string> surfaces{"toys/PicnicBlanket/Top", "toys/GardenTable/Top",
                                         "toys/Shed/ShelfTop", "toys/Tree/Branch",
                                         "toys/Wheelbarrow/Bed"};
    int things = 0;
    for (const auto& o : dump("start.json")["objects"]) {
        const json* i = component(o, "Interactable");
        if (!i || !(*i)["fields"]["isAllowToDrag"].get<bool>()) continue;
        ++things;
        const std::string path = o["path"];
        SCOPED_TRACE(path);
        EXPECT_FALSE((*i)["fields"]["tappingSound"].is_null());
        std::set<std::string> listed;
        for (const auto& a : (*i)["fields"]["arrayOfAreasToCollideWith"])
            if (a.is_object()) listed.insert(a["object"].get<std::string>());
        for (const std::string& s : surfaces) EXPECT_TRUE(listed.count(s)) << s;
        // The basket's inside, wherever the basket stands, except for the basket itself.
        const bool inBasket = std::any_of(listed.begin(), listed.end(), [](const std::string& a) {
            return a.size() > 7 && a.compare(a.size() - 7, 7, "/Inside") == 0;
        });
        EXPECT_EQ(inBasket, o["name"] != "PicnicBasket");
    }
    EXPECT_GE(things, 25);
}

}  // namespace
