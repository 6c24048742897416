// Injected input as the frame sees it: touch phases, the primary pointer and the back key.
#include "engine/core/Input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/Engine.h"

namespace {

using eng::TouchPhase;

struct Scene {
    eng::Engine e{eng::EngineConfig::quiet()};
    eng::Input& in = e.input();
    void frame() { e.step(1.0 / 60); }
    std::vector<TouchPhase> phases() const {
        std::vector<TouchPhase> p;
        for (int i = 0; i < in.touchCount(); ++i) p.push_back(in.touch(i).phase);
        return p;
    }
};

TEST(Input, TouchGoesThroughItsPhasesFrameByFrameThenIsGone) {
    Scene s;
    s.in.touchDown(0, {10, 20});
    s.frame();
    ASSERT_EQ(s.in.touchCount(), 1);
    EXPECT_EQ(s.in.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(s.in.touch(0).position, (eng::Vec2{10, 20}));

    s.in.touchMove(0, {11, 20});
    s.in.touchMove(0, {15, 25});  // moves between frames merge
    s.frame();
    EXPECT_EQ(s.in.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(s.in.touch(0).position, (eng::Vec2{15, 25}));

    s.frame();
    EXPECT_EQ(s.in.touch(0).phase, TouchPhase::Stationary);
    s.in.touchMove(0, {15, 25});  // to where it already is: no move
    s.frame();
    EXPECT_EQ(s.in.touch(0).phase, TouchPhase::Stationary);

    s.in.touchUp(0);
    s.frame();
    EXPECT_EQ(s.in.touch(0).phase, TouchPhase::Ended);
    s.frame();
    EXPECT_EQ(s.in.touchCount(), 0);
}

TEST(Input, DownAndUpBeforeOneFrameGiveBeganThenEnded) {
    Scene s;
    s.in.touchDown(0, {5, 5});
    s.in.touchUp(0);
    s.frame();
    EXPECT_EQ(s.phases(), std::vector{TouchPhase::Began});
    EXPECT_TRUE(s.in.pointerWentDown());
    EXPECT_FALSE(s.in.pointerWentUp());
    s.frame();
    EXPECT_EQ(s.phases(), std::vector{TouchPhase::Ended});
    EXPECT_TRUE(s.in.pointerWentUp());
    EXPECT_FALSE(s.in.pointerHeld());
    s.frame();
    EXPECT_TRUE(s.phases().empty());
}

TEST(Input, TapTwiceBeforeOneFrameIsTwoTapsOverFourFrames) {
    Scene s;
    for (int i = 0; i < 2; ++i) {
        s.in.touchDown(0, {1, 1});
        s.in.touchUp(0);
    }
    std::vector<std::vector<TouchPhase>> seen;
    for (int i = 0; i < 5; ++i) {
        s.frame();
        seen.push_back(s.phases());
    }
    using P = std::vector<TouchPhase>;
    EXPECT_EQ(seen, (std::vector<P>{P{TouchPhase::Began}, P{TouchPhase::Ended},
                                    P{TouchPhase::Began}, P{TouchPhase::Ended}, P{}}));
}

TEST(Input, PrimaryPointerFollowsTheFirstTouch) {
    Scene s;
    s.in.touchDown(3, {100, 100});
    s.frame();
    EXPECT_TRUE(s.in.pointerWentDown());
    EXPECT_TRUE(s.in.pointerHeld());
    s.in.touchDown(7, {300, 300});
    s.in.touchMove(3, {110, 100});
    s.frame();
    EXPECT_FALSE(s.in.pointerWentDown()) << "a second finger is not a new press";
    EXPECT_EQ(s.in.pointerPosition(), (eng::Vec3{110, 100, 0}));
    s.in.touchMove(7, {320, 300});
    s.frame();
    EXPECT_EQ(s.in.pointerPosition(), (eng::Vec3{110, 100, 0}));
    EXPECT_EQ(s.in.touch(1).fingerId, 7);

    s.in.touchUp(3);
    s.frame();
    EXPECT_TRUE(s.in.pointerWentUp());
    EXPECT_FALSE(s.in.pointerHeld());
    // The second finger is still down, but it never pressed the pointer: no press appears
    // out of nowhere, and the pointer does not jump to it.
    for (int i = 0; i < 2; ++i) {
        s.frame();
        EXPECT_FALSE(s.in.pointerHeld());
        EXPECT_FALSE(s.in.pointerWentDown());
        EXPECT_FALSE(s.in.pointerWentUp());
        EXPECT_EQ(s.in.pointerPosition(), (eng::Vec3{110, 100, 0}));
    }
    ASSERT_EQ(s.in.touchCount(), 1);
    EXPECT_EQ(s.in.touch(0).fingerId, 7);

    // The next finger down presses the pointer again.
    s.in.touchUp(7);
    s.in.touchDown(8, {50, 60});
    s.frame();
    EXPECT_TRUE(s.in.pointerWentDown());
    EXPECT_EQ(s.in.pointerPosition(), (eng::Vec3{50, 60, 0}));
}

TEST(Input, CancelEndsTheTouchAndReleasesThePointer) {
    Scene s;
    s.in.touchDown(0, {1, 2});
    s.frame();
    s.in.touchCancel(0);
    s.frame();
    EXPECT_EQ(s.phases(), std::vector{TouchPhase::Canceled});
    EXPECT_TRUE(s.in.pointerWentUp());
    EXPECT_FALSE(s.in.pointerHeld());
    s.frame();
    EXPECT_EQ(s.in.touchCount(), 0);
}

TEST(Input, MultiTouchOffIgnoresASecondFingerForItsWholeLife) {
    Scene s;
    s.in.setMultiTouch(false);
    s.in.touchDown(0, {1, 1});
    s.in.touchDown(1, {9, 9});
    s.frame();
    s.in.touchMove(1, {8, 8});
    s.frame();
    s.in.touchUp(0);
    s.frame();
    s.frame();
    EXPECT_EQ(s.in.touchCount(), 0) << "the ignored finger does not appear later";
    s.in.touchUp(1);
    s.in.touchDown(2, {4, 4});
    s.frame();
    ASSERT_EQ(s.in.touchCount(), 1);
    EXPECT_EQ(s.in.touch(0).fingerId, 2);
}

TEST(Input, BackKeyGoesDownIsHeldAndComesUp) {
    Scene s;
    using eng::Key;
    s.in.keyDown(Key::Escape);
    s.in.keyUp(Key::Escape);  // both before one frame: down now, up next frame
    s.frame();
    EXPECT_TRUE(s.in.keyWentDown(Key::Escape));
    EXPECT_TRUE(s.in.keyHeld(Key::Escape));
    EXPECT_FALSE(s.in.keyWentUp(Key::Escape));
    s.frame();
    EXPECT_FALSE(s.in.keyWentDown(Key::Escape));
    EXPECT_TRUE(s.in.keyWentUp(Key::Escape));
    EXPECT_FALSE(s.in.keyHeld(Key::Escape));
    s.frame();
    EXPECT_FALSE(s.in.keyWentUp(Key::Escape));

    s.in.keyDown(Key::Escape);
    s.frame();
    s.in.keyDown(Key::Escape);  // a repeat while held is no new press
    s.frame();
    EXPECT_FALSE(s.in.keyWentDown(Key::Escape));
    EXPECT_TRUE(s.in.keyHeld(Key::Escape));
}

TEST(Input, PositionsThatAreNotFiniteOrAbsurdAreDropped) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const eng::Vec2 bad[] = {{inf, 0}, {0, -inf}, {std::nanf(""), 5}, {2e6f, 0}, {0, -1e7f}};
    for (eng::Vec2 p : bad) {
        Scene s;
        s.in.touchDown(0, p);
        s.frame();
        EXPECT_EQ(s.in.touchCount(), 0) << p.x << "," << p.y;
        EXPECT_FALSE(s.in.pointerWentDown());

        // During a drag the bad move is ignored and the finger keeps its last place.
        s.in.touchDown(1, {10, 20});
        s.frame();
        s.in.touchMove(1, p);
        s.frame();
        EXPECT_EQ(s.in.pointerPosition().x, 10) << p.x << "," << p.y;
        EXPECT_EQ(s.in.pointerPosition().y, 20);
    }
}

}  // namespace
