// Scene files: loading one of 1,000 draggable objects, unloading a scene, and the memory a
// loaded scene takes.
//   SceneLoad1000    loadSceneFile of the file below into an engine holding only its sprites:
//                    read, parse, build, and every created and enabled handler
//   SceneUnload      destroying every root of a loaded scene of N objects and the frame that
//                    frees them
//   SceneMemory1000  resident size after the load (and a first frame) minus that of the empty
//                    engine, measured in a fresh process (this program started again with
//                    --scene-memory-probe), so no earlier benchmark's freed pages blur it; also
//                    the heap in use, from mallinfo2
// The file: the sandbox's frame (camera, background, ground, stops, dispatcher, dragger) and
// 1,000 objects, each a sprite, a fitted box collider and an Interactable.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameTypes.h"

namespace {

const char* const kShapes[4] = {"bench/small", "bench/mid", "bench/tall", "bench/wide"};

std::string sceneText(int items) {
    std::ostringstream s;
    s << R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographicSize": 5}, {"type": "CameraController"}]},
  {"name": "Background", "id": "bg",
   "components": [{"type": "SpriteRenderer", "sprite": "bench/bg", "sortingOrder": -10}]},
  {"name": "Ground", "tag": "Ground", "position": [0, -4.5],
   "components": [{"type": "SpriteRenderer", "sprite": "bench/ground", "sortingOrder": -9},
                  {"type": "BoxCollider"}]},
  {"name": "LeftStop", "id": "left", "position": [-28, 0]},
  {"name": "RightStop", "id": "right", "position": [28, 0]},
  {"name": "Game", "components": [
     {"type": "MainScript", "bgTransform": "#bg"},
     {"type": "ItemMover", "leftStop": "#left", "rightStop": "#right",
      "interactableLayer": {"layers": ["InteractableObject"]}}]})";
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> x(-29, 29), y(-3.8f, 4);
    for (int i = 0; i < items; ++i) {
        s << ",\n  {\"name\": \"Item" << i << "\", \"position\": [" << x(rng) << ", " << y(rng)
          << "], \"components\": [{\"type\": \"SpriteRenderer\", \"sprite\": \"" << kShapes[i % 4]
          << "\", \"sortingOrder\": " << 1 + i % 50
          << "}, {\"type\": \"BoxCollider\"}, {\"type\": \"Interactable\"}]}";
    }
    s << "\n]}\n";
    return s.str();
}

// The scene file of `items` objects, written once per run into the temporary folder.
const std::string& sceneFile(int items) {
    static std::string path;
    if (path.empty()) {
        game::registerGameTypes();
        path = (std::filesystem::temp_directory_path() /
                ("play-bench-scene-" + std::to_string(getpid()) + ".json"))
                   .string();
        std::ofstream(path) << sceneText(items);
        std::atexit([] { std::filesystem::remove(path); });
    }
    return path;
}

void addSprite(eng::Engine& e, const char* name, float w, float h) {
    auto s = std::make_unique<eng::Sprite>();
    s->name = name;
    s->width = w * 100;
    s->height = h * 100;
    e.assets().add(std::move(s));
}

std::unique_ptr<eng::Engine> emptyEngine() {
    eng::EngineConfig c;
    c.echoLog = false;
    auto e = std::make_unique<eng::Engine>(c);
    e->setScreen({1920, 1080});
    addSprite(*e, "bench/bg", 60, 10);
    addSprite(*e, "bench/ground", 60, 1);
    addSprite(*e, "bench/small", 0.5f, 0.5f);
    addSprite(*e, "bench/mid", 0.8f, 0.7f);
    addSprite(*e, "bench/tall", 0.6f, 1.2f);
    addSprite(*e, "bench/wide", 1.2f, 0.8f);
    return e;
}

void sceneLoad1000(benchmark::State& state) {
    const std::string& file = sceneFile(1000);
    size_t objects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto e = emptyEngine();
        state.ResumeTiming();
        eng::loadSceneFile(*e, file);
        state.PauseTiming();
        objects = e->objectCount();
        e.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
}

void sceneUnload(benchmark::State& state) {
    const std::string& file = sceneFile(1000);
    for (auto _ : state) {
        state.PauseTiming();
        auto e = emptyEngine();
        for (int copy = 0; copy < state.range(0) / 1000; ++copy) eng::loadSceneFile(*e, file);
        e->step(1.0 / 60);
        state.ResumeTiming();
        for (eng::GameObject* root : e->roots()) e->destroy(*root);
        e->step(1.0 / 60);
        state.PauseTiming();
        e.reset();
        state.ResumeTiming();
    }
}

long residentKb() {
    std::ifstream f("/proc/self/statm");
    long size = 0, resident = 0;
    f >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void sceneMemory1000(benchmark::State& state) {
    const std::string& file = sceneFile(1000);
    double residentMb = 0, heapMb = 0;
    for (auto _ : state) {
        int out[2];
        if (pipe(out) != 0) return state.SkipWithError("no pipe");
        const pid_t child = fork();
        if (child == 0) {
            dup2(out[1], STDOUT_FILENO);
            execl("/proc/self/exe", "benchmarks", "--scene-memory-probe", file.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        char buf[128] = {};
        const ssize_t got = read(out[0], buf, sizeof buf - 1);
        close(out[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (got <= 0 || std::sscanf(buf, "%lf %lf", &residentMb, &heapMb) != 2)
            return state.SkipWithError("the memory probe failed");
    }
    state.counters["residentMB"] = residentMb;
    state.counters["heapMB"] = heapMb;
}

const bool registered = [] {
    benchmark::RegisterBenchmark("SceneLoad1000/Ours", sceneLoad1000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SceneUnload/Ours", sceneUnload)
        ->Arg(1000)
        ->Arg(10000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SceneMemory1000/Ours", sceneMemory1000)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace

namespace bench {

// The probe's side of SceneMemory1000: prints "residentMB heapMB" of the loaded scene over the
// empty engine.
int sceneMemoryProbe(const char* file) {
    game::registerGameTypes();
    auto e = emptyEngine();
    e->step(1.0 / 60);
    const long residentBefore = residentKb();
    const size_t heapBefore = mallinfo2().uordblks;
    eng::loadSceneFile(*e, file);
    e->step(1.0 / 60);
    const long residentAfter = residentKb();
    const size_t heapAfter = mallinfo2().uordblks;
    std::printf("%.3f %.3f\n", static_cast<double>(residentAfter - residentBefore) / 1024,
                static_cast<double>(heapAfter - heapBefore) / (1024 * 1024));
    return 0;
}

}  // namespace bench
