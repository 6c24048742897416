// The blink: hidden for a second, shown for a second, and on through the bar switching the
// character off and on.
#include "game/characters/EyesOnOFF.h"

#include "CharacterFixture.h"

namespace {

class EyesTest : public gametest::CharacterFixture {};

TEST_F(EyesTest, TheEyesBlinkEverySecondAndGoOnAfterTheirObjectIsSwitchedOffAndOn) {
    auto& kid = character("Kid", {0, 0, 0});
    engine.beginBatch();
    eng::GameObject& eyes = part("Eyes", kid.transform(), {0, 0.6f, 0}, 12);
    auto& blink = kid.gameObject().addComponent<game::EyesOnOFF>();
    blink.EYes = eyes;
    engine.endBatch();
    auto* r = eyes.getComponent<eng::SpriteRenderer>();
    frame();
    EXPECT_FALSE(r->enabled()) << "hidden from the start";
    frames(61);
    EXPECT_TRUE(r->enabled());
    frames(60);
    EXPECT_FALSE(r->enabled());

    kid.gameObject().setActive(false);  // the bar closes
    frames(30);
    kid.gameObject().setActive(true);
    std::vector<bool> seen;
    for (int s = 0; s < 4; ++s) {
        frames(60);
        seen.push_back(r->enabled());
    }
    EXPECT_NE(seen[0], seen[1]) << "still blinking";
    EXPECT_NE(seen[1], seen[2]);
    EXPECT_NE(seen[2], seen[3]);
}

}  // namespace
