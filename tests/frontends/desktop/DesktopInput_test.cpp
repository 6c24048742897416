// The desktop game's input path: SDL mouse, touch and key events become the engine's first
// touch, pointer and back key, in screen pixels from the lower-left corner; a scripted drag
// through synthetic SDL mouse events moves an object of the sandbox room.
#include "engine/render/SpriteRenderer.h"
#include "frontends/desktop/DesktopFixture.h"
#include "frontends/desktop/SdlInput.h"

namespace front::desktop {
namespace {

using namespace front::desktop::testing;

TEST(DesktopInput, AScriptedMouseDragThroughSdlEventsCarriesTheBall) {
    auto game = openGame(headlessOptions(480, 270));
    eng::Engine& e = game->engine();
    frames(*game, 2);
    eng::GameObject* ball = e.find("Ball");
    ASSERT_NE(ball, nullptr);
    const eng::Vec3 start = ball->transform().position();

    // Its left side: the cup beside it takes presses nearer its middle.
    const eng::Vec3 grip = start + eng::Vec3{-0.25f, 0, 0};
    const SDL_Point from = windowPixelOf(e, grip);
    const SDL_Point to = windowPixelOf(e, grip + eng::Vec3{3, 1.5f, 0});
    pushMouse(SDL_MOUSEMOTION, from.x, from.y);
    pushMouse(SDL_MOUSEBUTTONDOWN, from.x, from.y);
    frames(*game, 1);
    EXPECT_TRUE(e.input().pointerHeld());
    for (int i = 1; i <= 10; ++i) {
        pushMouse(SDL_MOUSEMOTION, from.x + (to.x - from.x) * i / 10,
                  from.y + (to.y - from.y) * i / 10);
        frames(*game, 1);
    }
    const eng::Vec3 carried = ball->transform().position();
    EXPECT_NEAR(carried.x, start.x + 3, 0.1f);
    EXPECT_GT(carried.y, start.y + 1);
    const auto* sprite = ball->getComponent<eng::SpriteRenderer>();
    EXPECT_EQ(sprite->sortingLayerName, "Drag_Layer") << "the dragged object draws on top";

    pushMouse(SDL_MOUSEBUTTONUP, to.x, to.y);
    frames(*game, 1);
    EXPECT_FALSE(e.input().pointerHeld());
    frames(*game, 30);
    EXPECT_NE(ball->transform().position(), start) << "the drop left it away from where it was";
}

TEST(DesktopInput, AWindowResizeChangesTheScreenTheCameraAndCanvasUse) {
    auto game = openGame(headlessOptions(480, 270));
    frames(*game, 1);
    EXPECT_EQ(game->engine().screen().width, 480);
    SDL_SetWindowSize(game->window(), 640, 240);
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    ev.window.data1 = 640, ev.window.data2 = 240;
    SDL_PushEvent(&ev);
    frames(*game, 1);
    EXPECT_EQ(game->engine().screen().width, 640);
    EXPECT_EQ(game->engine().screen().height, 240);
    EXPECT_EQ(game->drawList().screenWidth, 640);
    EXPECT_NEAR(game->drawList().viewHalfSize.x, 5.0f * 640 / 240, 1e-3);
}

TEST(DesktopInput, F1TogglesTheOverlay) {
    auto game = openGame(headlessOptions());
    SDL_Event ev{};
    ev.type = SDL_KEYDOWN;
    ev.key.keysym.sym = SDLK_F1;
    SDL_PushEvent(&ev);
    frames(*game, 1);
    EXPECT_TRUE(game->overlayShown());
    SDL_PushEvent(&ev);
    frames(*game, 1);
    EXPECT_FALSE(game->overlayShown());
}

// SdlInput on its own, against a bare engine input.
class SdlInputTest : public ::testing::Test {
  protected:
    SdlInputTest() { sdl.setSizes(400, 200, 800, 400); }  // a display of two pixels a point
    void send(SDL_Event e) { last = sdl.handle(e); }
    SDL_Event button(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x, e.button.y = y;
        e.button.which = which;
        return e;
    }
    SDL_Event key(Uint32 type, SDL_Keycode k) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        return e;
    }
    eng::Input input;
    SdlInput sdl{input};
    SdlInput::Action last = SdlInput::Action::None;
};

TEST_F(SdlInputTest, TheMouseIsTheFirstTouchInPixelsFromTheLowerLeft) {
    send(button(SDL_MOUSEBUTTONDOWN, 100, 50));
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).fingerId, 0);
    EXPECT_EQ(input.touch(0).phase, eng::TouchPhase::Began);
    EXPECT_EQ(input.touch(0).position, (eng::Vec2{200, 300}));
    EXPECT_TRUE(input.pointerWentDown());

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 300, move.motion.y = 150;
    send(move);
    input.beginFrame();
    EXPECT_EQ(input.pointerPosition(), (eng::Vec3{600, 100, 0}));
    send(button(SDL_MOUSEBUTTONUP, 300, 150));
    input.beginFrame();
    EXPECT_TRUE(input.pointerWentUp());
}

TEST_F(SdlInputTest, MovesWithoutAPressAndMouseEventsMadeFromTouchesAreNotTouches) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    send(move);
    send(button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
    input.beginFrame();
    EXPECT_EQ(input.touchCount(), 0);

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = 0.5f, finger.tfinger.y = 0.25f;
    send(finger);
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).fingerId, 1);
    EXPECT_EQ(input.touch(0).position, (eng::Vec2{400, 300}));
    EXPECT_TRUE(input.pointerHeld()) << "a lone finger is the pointer";
}

TEST_F(SdlInputTest, EscapeIsTheBackKeyAndLosingFocusReleasesAHeldMouse) {
    send(key(SDL_KEYDOWN, SDLK_ESCAPE));
    input.beginFrame();
    EXPECT_TRUE(input.keyWentDown(eng::Key::Escape));
    send(key(SDL_KEYUP, SDLK_ESCAPE));
    input.beginFrame();
    EXPECT_TRUE(input.keyWentUp(eng::Key::Escape));

    send(button(SDL_MOUSEBUTTONDOWN, 10, 10));
    input.beginFrame();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    send(focus);
    input.beginFrame();
    EXPECT_TRUE(input.pointerWentUp());
    EXPECT_FALSE(sdl.mouseHeld());
}

TEST_F(SdlInputTest, WindowEventsAskTheFrontEndToAct) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    send(e);
    EXPECT_EQ(last, SdlInput::Action::Quit);
    send(key(SDL_KEYDOWN, SDLK_F1));
    EXPECT_EQ(last, SdlInput::Action::ToggleOverlay);
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    send(e);
    EXPECT_EQ(last, SdlInput::Action::Resized);
}

}  // namespace
}  // namespace front::desktop
