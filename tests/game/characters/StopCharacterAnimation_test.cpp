// A figure kept still until tapped; every tap starts its animation again from the beginning.
#include "game/characters/StopCharacterAnimation.h"

#include "CharacterFixture.h"

namespace {

class StillFigureTest : public gametest::CharacterFixture {};

TEST_F(StillFigureTest, ItIsStillUntilTappedAndEachTapRestartsItsAnimation) {
    eng::GameObject& figure = solid("Dancer", {3, 0, 0});
    eng::Animator& anim = animator(figure, {"Dance"});
    engine.beginBatch();
    figure.addComponent<game::StopCharacterAnimation>();
    engine.endBatch();
    frames(10);
    EXPECT_FALSE(anim.enabled());
    downAt({3, 0, 0});
    up();
    EXPECT_TRUE(anim.enabled());
    frames(30);
    const float before = anim.normalizedTime();
    EXPECT_GT(before, 0.4f);
    downAt({3, 0, 0});
    up();
    frames(2);
    EXPECT_LT(anim.normalizedTime(), 0.1f) << "from the beginning again";
}

}  // namespace
