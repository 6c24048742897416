// Bad input to the simulator: each gives exit code 1 with a message (or log line) that names
// the file, and never a crash or a hang.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameFixture.h"
#include "frontends/sim/Simulation.h"

namespace {

namespace fs = std::filesystem;
const std::string kAssets = PLAY_ASSETS;

struct MalformedInputs : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("malformed-" + std::to_string(::getpid()));
    MalformedInputs() {
        gametest::resetProcessWideState();
        fs::create_directories(dir / "a-directory.json");
        fs::create_directories(dir / "a-directory.txt");
    }
    ~MalformedInputs() override {
        fs::remove_all(dir);
        gametest::resetProcessWideState();
    }
    std::string file(const std::string& name, const std::string& text) {
        std::ofstream((dir / name).string(), std::ios::binary) << text;
        return (dir / name).string();
    }
    // Everything the run said: its error and its log.
    static std::string said(const front::sim::SimulationResult& r) {
        std::string all = r.error + "\n";
        for (const auto& l : r.log) all += l + "\n";
        return all;
    }
};

TEST_F(MalformedInputs, ManifestsAndScriptsThatCannotBeUsedStopWithTheirFileNamed) {
    std::string deep(5000, '[');
    constexpr char kGarbage[] = "\x89\x00\xff\xfe binary \x01\x02";
    const std::string garbage(kGarbage, sizeof kGarbage - 1);  // the NUL inside kept
    const std::string huge(10 * 1024 * 1024, 'x');
    struct Case {
        const char* name;
        std::string manifest;  // empty: the game's
        std::string script;    // empty: none
        const char* mentions;  // in the error or the log, besides the file
    } cases[] = {
        {"truncated manifest", file("truncated.json", "{\"scenes\": [{\"name\": "), "", ""},
        {"wrong types", file("types.json", "{\"scenes\": 3}"), "", "scenes"},
        {"deep nesting", file("deep.json", deep), "", ""},
        {"binary garbage", file("garbage.json", garbage), "", ""},
        {"empty manifest", file("empty.json", ""), "", ""},
        {"directory as manifest", (dir / "a-directory.json").string(), "", ""},
        {"missing scene file",
         file("missing.json",
              "{\"scenes\": [{\"name\": \"Sandbox\", \"file\": \"scenes/nowhere.json\"}]}"),
         "", "nowhere.json"},
        {"huge number in a script", "", file("huge-number.txt", "wait 1e300\n"), "86400"},
        {"10 MB token", "", file("huge-token.txt", "tap " + huge + " 3\n"), "characters"},
        {"binary script", "", file("garbage.txt", garbage), "unknown step"},
        {"directory as script", "", (dir / "a-directory.txt").string(), "Is a directory"},
        {"missing script", "", (dir / "nowhere.txt").string(), "No such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        front::sim::SimulationOptions o;
        o.manifest = c.manifest.empty() ? kAssets + "/manifest.json" : c.manifest;
        o.scene = "Sandbox";
        o.inputScript = c.script;
        o.frames = 5;
        const auto r = front::sim::runSimulation(o);
        EXPECT_EQ(r.exitCode, 1);
        // A missing scene names the scene's file; everything else the file given.
        const std::string named =
            std::string(c.mentions).ends_with(".json")
                ? c.mentions
                : fs::path(c.script.empty() ? c.manifest : c.script).filename().string();
        const std::string text = said(r);
        EXPECT_NE(text.find(named), std::string::npos) << text.substr(0, 300);
        EXPECT_NE(text.find(c.mentions), std::string::npos) << text.substr(0, 300);
        EXPECT_LT(r.error.size(), 400u) << "no token is echoed whole";
    }
}

}  // namespace
