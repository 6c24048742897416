// Software drawing of a room's frame, side by side with SDL's own limit: the desktop renderer
// (DrawListRenderer on SDL's software renderer, drawing into a window-format surface) against
// the same pictures put on the same surface by plain SDL_RenderCopyF calls, one a sprite, from
// the same loaded textures. One iteration draws one whole frame: clear, the room's background
// and floor, then the N sprites.
//   Draw<height>p<k>Screen(s)/N   N sprites of the sandbox's pictures (0.5 to 1.2 units a
//   side, upright, one in three mirrored) scattered over one screen, or over a room three
//   screens wide (the camera sees a third of them), at 1280 x 720 or 1920 x 1080.
// The plain calls are the floor: SDL blitting each picture to its rectangle with nothing else.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "frontends/desktop/DrawListRenderer.h"
#include "frontends/desktop/MeshBuilder.h"

namespace {

const char* const kPictures[] = {"apple",  "ball", "cup",  "plate", "teddy", "doll",
                                 "orange", "pear", "bowl", "yoyo",  "bag",   "crate"};

struct RenderScene {
    std::unique_ptr<eng::Engine> engine;
    eng::DrawList list;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<front::desktop::DrawListRenderer> drawer;

    RenderScene(int sprites, int screens, int width, int height) {
        eng::EngineConfig config;
        config.echoLog = false;
        engine = std::make_unique<eng::Engine>(config);
        eng::Engine& e = *engine;
        e.setScreen({width, height});
        e.beginBatch();
        eng::GameObject& cam = e.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 0, -10});
        cam.addComponent<eng::Camera>();
        // The sandbox's room pictures, 50 pixels a unit: a background 53 x 10 units and the
        // floor strip along its bottom.
        add("Background", {0, 0}, sprite("sandbox/background", 50), -10, false);
        add("Floor", {0, -4}, sprite("sandbox/floor", 50), -9, false);
        std::mt19937 rng(5);
        const float half = 8.9f * static_cast<float>(screens);
        std::uniform_real_distribution<float> x(-half, half), y(-4, 4.5f);
        std::vector<const eng::Sprite*> looks;
        for (const char* p : kPictures) looks.push_back(&sprite(std::string("sandbox/") + p, 100));
        for (int i = 0; i < sprites; ++i)
            add("Item", {x(rng), y(rng)}, *looks[i % looks.size()], i % 50, i % 3 == 0);
        e.endBatch();
        e.step(1.0 / 60);
        eng::buildDrawList(e, list);

        target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
        renderer = SDL_CreateSoftwareRenderer(target);
        drawer = std::make_unique<front::desktop::DrawListRenderer>(renderer, e.log(),
                                                                    PLAY_SOURCE_ASSETS);
    }
    ~RenderScene() {
        drawer.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }

    const eng::Sprite& sprite(const std::string& picture, float pixelsPerUnit) {
        const std::string file = "textures/" + picture + ".png";
        int w = 0, h = 0;
        if (SDL_Surface* s = IMG_Load((std::string(PLAY_SOURCE_ASSETS) + "/" + file).c_str())) {
            w = s->w, h = s->h;
            SDL_FreeSurface(s);
        }
        auto s = std::make_unique<eng::Sprite>();
        s->name = picture;
        s->texture = file;
        s->width = static_cast<float>(w);
        s->height = static_cast<float>(h);
        s->pixelsPerUnit = pixelsPerUnit;
        return engine->assets().add(std::move(s));
    }
    void add(const char* name, eng::Vec2 at, const eng::Sprite& look, int order, bool flip) {
        eng::GameObject& o = engine->createObject(name);
        o.transform().setPosition({at.x, at.y, 0});
        auto& r = o.addComponent<eng::SpriteRenderer>();
        r.sprite = &look;
        r.sortingOrder = order;
        r.flipX = flip;
    }
};

void ours(benchmark::State& state, int screens, int width, int height) {
    RenderScene s(static_cast<int>(state.range(0)), screens, width, height);
    s.drawer->render(s.list);  // loads the pictures
    s.drawer->render(s.list);  // and keeps them at the sizes they are drawn at
    for (auto _ : state) s.drawer->render(s.list);
    state.counters["blits"] = static_cast<double>(s.drawer->lastStats().blits);
    state.counters["batches"] = static_cast<double>(s.drawer->lastStats().batches);
}

// Every quad of the list as one SDL_RenderCopyExF of its whole picture to its window box,
// from the textures the renderer loaded (opaque ones unblended, as SDL sets them up itself):
// no sorting, batching or culling of our own.
void plain(benchmark::State& state, int screens, int width, int height) {
    RenderScene s(static_cast<int>(state.range(0)), screens, width, height);
    s.drawer->render(s.list);
    struct Copy {
        SDL_Texture* texture;
        SDL_FRect dst;
        SDL_RendererFlip flip;
    };
    std::vector<Copy> copies;
    const eng::Mat4 view = front::desktop::worldToWindow(s.list);
    for (const eng::DrawItem& item : s.list.world) {
        if (item.kind != eng::DrawItem::Kind::Quad) continue;
        const eng::DrawQuad& q = s.list.quads[item.index];
        const auto& entry = s.drawer->textures().get(q.sprite->texture);
        SDL_SetTextureBlendMode(entry.texture,
                                entry.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const eng::Bounds b = eng::transformBounds(view * q.transform, q.local);
        const eng::Vec3 lo = b.min(), hi = b.max();
        copies.push_back({entry.texture,
                          {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y},
                          q.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE});
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
        SDL_RenderClear(s.renderer);
        for (const Copy& c : copies)
            SDL_RenderCopyExF(s.renderer, c.texture, nullptr, &c.dst, 0, nullptr, c.flip);
    }
}

const bool registered = [] {
    struct Size {
        const char* name;
        int screens, width, height;
    };
    for (const Size& z :
         {Size{"Draw720p1Screen", 1, 1280, 720}, Size{"Draw720p3Screens", 3, 1280, 720},
          Size{"Draw1080p1Screen", 1, 1920, 1080}, Size{"Draw1080p3Screens", 3, 1920, 1080}}) {
        for (bool isOurs : {true, false}) {
            const std::string name = std::string(z.name) + (isOurs ? "/Ours" : "/SDL");
            benchmark::RegisterBenchmark(name.c_str(),
                                         [z, isOurs](benchmark::State& st) {
                                             (isOurs ? ours : plain)(st, z.screens, z.width,
                                                                     z.height);
                                         })
                ->Arg(0)
                ->Arg(200)
                ->Arg(2000)
                ->Arg(5000)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
