#include "game/minigames/FlipImage.h"

#include <cmath>

#include "MiniGameFixture.h"

namespace {

class FlipImageTest : public gametest::MiniGameFixture {};

// Over two turns (over and back) the picture changes side only while it stands edge-on, at
// exactly 90°, and each turn ends where the next begins.
TEST_F(FlipImageTest, SwapsSidesAtExactlyNinetyDegreesBothWays) {
    const eng::Sprite& face = sprite("face", 1, 1);
    const eng::Sprite& back = sprite("back", 1, 1);
    engine.beginBatch();
    eng::GameObject& card = object("Card", {0, 0});
    auto& r = card.addComponent<eng::SpriteRenderer>();
    auto& flip = card.addComponent<game::FlipImage>();
    flip.faceSprite = &face;
    flip.backSprite = &back;
    engine.endBatch();
    frame();
    EXPECT_EQ(r.sprite, &back);

    // The turn's angle about y as a plain number: cos and sin of the y axis of the rotation.
    auto angle = [&] {
        const eng::Vec3 x = card.transform().rotation() * eng::Vec3{1, 0, 0};
        return std::atan2(-x.z, x.x) * 180 / 3.14159265f;
    };
    int swaps = 0;
    const eng::Sprite* shown = r.sprite;
    bool sawFaceUpEnd = false;
    for (int i = 0; i < 200; ++i) {
        frame();
        if (r.sprite != shown) {
            ++swaps;
            EXPECT_NEAR(std::abs(angle()), 90, 0.01) << "frame " << i;
            shown = r.sprite;
        }
        sawFaceUpEnd =
            sawFaceUpEnd || (r.sprite == &face && std::abs(std::abs(angle()) - 180) < 0.01);
    }
    EXPECT_GE(swaps, 4);
    EXPECT_TRUE(sawFaceUpEnd);
}

}  // namespace
