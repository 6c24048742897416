#include "game/minigames/ShowWhileInView.h"

#include "MiniGameFixture.h"

namespace {

class ShowWhileInViewTest : public gametest::MiniGameFixture {};

TEST_F(ShowWhileInViewTest, TheControlShowsOnlyWhileTheCameraIsOverItsStretch) {
    engine.beginBatch();
    eng::GameObject& arrows = object("Arrows", {0, 0});
    auto& view = object("View", {0, 0}).addComponent<game::ShowWhileInView>();
    view.target = arrows;
    view.left = 2;
    view.right = 11;
    engine.endBatch();
    for (float x : {0.0f, 2.0f, 8.0f, 11.0f, 11.5f, -3.0f}) {
        cam.transform().setPosition({x, 0, -10});
        frame();
        EXPECT_EQ(arrows.activeSelf(), x >= 2 && x <= 11) << x;
    }
}

}  // namespace
