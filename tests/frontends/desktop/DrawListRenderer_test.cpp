// The desktop renderer draws the sandbox room and hand-made draw lists through SDL's software
// renderer offscreen: pictures where the camera puts them, the drawing order kept across
// texture batches, alpha blended.
#include <SDL2/SDL_image.h>

#include <cstring>
#include <set>

#include "engine/render/SpriteRenderer.h"
#include "frontends/desktop/DesktopFixture.h"
#include "frontends/desktop/DrawListRenderer.h"
#include "frontends/desktop/MeshBuilder.h"

namespace front::desktop {
namespace {

using namespace front::desktop::testing;

// An RGBA copy of a picture file, for reading pixels.
struct Picture {
    SDL_Surface* s = nullptr;
    explicit Picture(const std::string& path) {
        if (SDL_Surface* raw = IMG_Load(path.c_str())) {
            s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Picture() { SDL_FreeSurface(s); }
    SDL_Color at(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

bool near(SDL_Color a, SDL_Color b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

std::string tempPng(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

// The screenshot shows, at the window pixel of `local` on the object's sprite, the sprite's
// own texel there (any texel within a few of it: nearest sampling rounds either way).
void expectSpriteDrawnAt(DesktopGame& game, const Picture& shot, const char* object,
                         eng::Vec2 local) {
    SCOPED_TRACE(object);
    eng::GameObject* o = game.engine().find(object);
    ASSERT_NE(o, nullptr);
    const auto* r = o->getComponent<eng::SpriteRenderer>();
    ASSERT_TRUE(r && r->sprite);
    const eng::Sprite& s = *r->sprite;
    Picture texture(std::string(PLAY_ASSETS) + "/" + s.texture);
    ASSERT_NE(texture.s, nullptr);
    const eng::Vec2 size = s.worldSize();
    const int tx = static_cast<int>(s.x + (local.x / size.x + s.pivot.x) * s.width);
    const int ty =
        texture.s->h - 1 - static_cast<int>(s.y + (local.y / size.y + s.pivot.y) * s.height);
    ASSERT_EQ(texture.at(tx, ty).a, 255) << "pick a point where the picture is opaque";

    const eng::Vec3 world = o->transform().localToWorld().transformPoint({local.x, local.y, 0});
    const SDL_Point px = windowPixelOf(game.engine(), world);
    const SDL_Color seen = shot.at(px.x, px.y);
    bool found = false;
    for (int dy = -3; dy <= 3 && !found; ++dy)
        for (int dx = -3; dx <= 3 && !found; ++dx)
            found = near(seen, texture.at(tx + dx, ty + dy), 10);
    EXPECT_TRUE(found) << "pixel " << px.x << "," << px.y << " is " << int(seen.r) << ","
                       << int(seen.g) << "," << int(seen.b);
}

TEST(DesktopRender,
     SandboxScreenshotHasTheWindowSizeIsNotBlankAndShowsSpritesWhereTheCameraPutsThem) {
    auto game = openGame(headlessOptions(480, 270));
    frames(*game, 3);
    const std::string path = tempPng("play-rooms-sandbox-test.png");
    ASSERT_TRUE(game->saveScreenshot(path)) << game->error();

    Picture shot(path);
    ASSERT_NE(shot.s, nullptr);
    EXPECT_EQ(shot.s->w, 480);
    EXPECT_EQ(shot.s->h, 270);
    std::set<uint32_t> colours;
    for (int y = 0; y < 270; y += 9)
        for (int x = 0; x < 480; x += 9) {
            const SDL_Color c = shot.at(x, y);
            colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
        }
    EXPECT_GT(colours.size(), 40u) << "a blank or flat picture";

    expectSpriteDrawnAt(*game, shot, "Teddy", {0, 0.45f});
    expectSpriteDrawnAt(*game, shot, "Basket", {0, 0.3f});
    expectSpriteDrawnAt(*game, shot, "Floor", {-3, -0.5f});
}

// A renderer on an offscreen window, with the sandbox's pictures.
class HandMadeList : public ::testing::Test {
  protected:
    void SetUp() override {
        useHeadlessDrivers();
        log.setEcho(false);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, 100, 100, SDL_WINDOW_HIDDEN);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        drawer = std::make_unique<DrawListRenderer>(renderer, log, PLAY_ASSETS);
        floor.texture = "textures/sandbox/floor.png";
        floor.width = 100, floor.height = 100;
        list.screenWidth = list.screenHeight = 100;
        list.viewHalfSize = {5, 5};  // 10 pixels a unit, origin in the middle
        list.clearColor = {1, 1, 1, 1};
    }
    void TearDown() override {
        drawer.reset();
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
    }
    void quad(const eng::Sprite* sprite, eng::Vec2 center, eng::Vec2 half, eng::Color color) {
        eng::DrawQuad q;
        q.sprite = sprite;
        q.transform = eng::Mat4::trs({center.x, center.y, 0}, eng::Quat::identity(), {1, 1, 1});
        q.local = {{}, {half.x, half.y, 0}};
        q.color = color;
        list.world.push_back({eng::DrawItem::Kind::Quad, list.quads.size()});
        list.quads.push_back(q);
    }
    SDL_Color pixel(int x, int y) {
        SDL_Color c;
        const SDL_Rect r{x, y, 1, 1};
        Uint32 v = 0;
        SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ABGR8888, &v, 4);
        std::memcpy(&c, &v, 4);
        return c;
    }

    eng::Log log;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<DrawListRenderer> drawer;
    eng::Sprite floor;
    eng::DrawList list;
};

TEST_F(HandMadeList, ItemsSharingATextureAroundAnotherKeepTheirOrder) {
    quad(&floor, {-1, 0}, {2, 2}, {1, 1, 1, 1});    // back
    quad(nullptr, {0, 0}, {2, 2}, {1, 0, 0, 1});    // red, over it
    quad(&floor, {1.5f, 0}, {1, 1}, {1, 1, 1, 1});  // the floor picture again, in front
    drawer->render(list);
    const SDL_Color wood = pixel(65, 50), red = pixel(45, 50), white = pixel(2, 2);
    EXPECT_TRUE(near(red, {255, 0, 0, 255}, 0)) << "the red quad covers the first picture";
    EXPECT_GT(wood.r, wood.b + 40) << "the last picture is drawn over the red quad";
    EXPECT_LT(wood.g, 200);
    EXPECT_TRUE(near(white, {255, 255, 255, 255}, 0)) << "cleared to the background colour";
    EXPECT_EQ(drawer->lastStats().blits, 3u) << "upright quads are one copy each, in order";
}

TEST_F(HandMadeList, AlphaBlendsOverWhatIsBehindEvenOnAnOpaquePicture) {
    quad(nullptr, {-2, 0}, {1, 1}, {0, 0, 1, 0.5f});
    quad(&floor, {2, 0}, {1, 1}, {1, 1, 1, 0});  // invisible: no alpha channel does not mean solid
    drawer->render(list);
    const SDL_Color half = pixel(30, 50), hidden = pixel(70, 50);
    EXPECT_NEAR(half.r, 128, 3);
    EXPECT_NEAR(half.b, 255, 3);
    EXPECT_TRUE(near(hidden, {255, 255, 255, 255}, 0));
}

// Upright quads go to the rectangle copy (from a copy kept at the drawn size, from the second
// frame on); they must look as the triangles they replace: flips, fill, tint, half alpha, a
// plain rectangle, a picture scaled up and one scaled down. Edges may round a pixel either way.
TEST_F(HandMadeList, UprightQuadsLookAsTheirTrianglesDo) {
    eng::Sprite apple;
    apple.texture = "textures/sandbox/apple.png";
    apple.width = apple.height = 80;  // the whole picture
    quad(&floor, {-2, 1}, {2.5f, 2.5f}, {1, 1, 1, 1});
    quad(&apple, {2, 2}, {2.2f, 2.2f}, {1, 0.6f, 0.6f, 1});  // scaled down, tinted
    quad(&apple, {-2, -2}, {3, 2}, {1, 1, 1, 0.5f});         // up, half alpha
    list.quads.back().flipX = true;
    quad(&apple, {2.5f, -2.5f}, {1.5f, 1.5f}, {1, 1, 1, 1});
    list.quads.back().flipY = true;
    list.quads.back().fill = 0.6f;
    quad(nullptr, {0, 0}, {0.8f, 3}, {0.2f, 0.8f, 0.2f, 0.7f});

    auto shot = [&] {
        std::vector<Uint32> px(100 * 100);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, px.data(), 400);
        return px;
    };
    // The same list as triangles only: the way every quad used to be drawn.
    auto triangles = [&] {
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        MeshBuilder mesh;
        const eng::Mat4 view = worldToWindow(list);
        for (const eng::DrawQuad& q : list.quads) {
            const auto* e = q.sprite ? &drawer->textures().get(q.sprite->texture) : nullptr;
            mesh.clear();
            mesh.addQuad(q, view, e ? e->width : 0, e ? e->height : 0);
            if (e) SDL_SetTextureBlendMode(e->texture, SDL_BLENDMODE_BLEND);
            renderGeometry(renderer, e ? e->texture : nullptr, mesh);
        }
        return shot();
    };
    auto differing = [](const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            SDL_Color x, y;
            std::memcpy(&x, &a[i], 4);
            std::memcpy(&y, &b[i], 4);
            n += !near(x, y, 12);
        }
        return n;
    };
    const auto expected = triangles();
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        drawer->render(list);
        EXPECT_EQ(drawer->lastStats().blits, 5u);
        // Edges and nearest sampling round a pixel either way: about a third of the edge pixels.
        EXPECT_LT(differing(shot(), expected), 500) << "of 10,000 pixels";
    }
    EXPECT_GT(drawer->textures().sizedCount(), 0u);
}

TEST_F(HandMadeList, AMissingPictureLogsOnceAndDrawsAPlainQuad) {
    eng::Sprite missing;
    missing.texture = "textures/none.png";
    missing.width = missing.height = 10;
    quad(&missing, {0, 0}, {1, 1}, {0, 1, 0, 1});
    drawer->render(list);
    drawer->render(list);
    EXPECT_EQ(log.count("cannot load picture"), 1u);
    EXPECT_TRUE(near(pixel(50, 50), {0, 255, 0, 255}, 0));
}

}  // namespace
}  // namespace front::desktop
