// The landing: a drop that ends on the ground or on an area without points is heard once, when
// the object arrives, and leaves it at its resting scale; a placement on a point is heard
// through the area's own sound only.
#include "PlacementFixture.h"

namespace {

using game::Interactable;
using game::PlacingObjectData;
using gametest::kFallFrames;

// A floor whose line is at y = -3, a shelf with one point at x = 6 and a ledge without points
// at x = -6, both listed by the toy; the scene's landing sound is "thud", the shelf's "clink".
class LandingTest : public gametest::PlacementFixture {
  protected:
    PlacingObjectData& shelf = makeShelf();
    PlacingObjectData& ledge = area("Ledge", {-6, 0, 0}, {2, 1}, {});
    Interactable& toy = itemFor("Toy", {0, -3.5f, 0}, 2, {&shelf, &ledge});

    LandingTest() {
        floor(-3);
        sounds.PlacementSound = clip("thud");
        frame();
    }
    PlacingObjectData& makeShelf() {
        auto& a = area("Shelf", {6, 0, 0}, {2, 1}, {{0, 0.2f, 0}});
        a.arrayOfObjectPlacedSounds = {clip("clink")};
        return a;
    }
    size_t thuds() { return engine.audio().playedCount("thud"); }
    size_t clinks() { return engine.audio().playedCount("clink"); }
};

struct LandingCase {
    const char* name;
    eng::Vec3 to;         // where the toy is let go
    size_t thudsAtOnce;   // right after the release
    size_t thudsSettled;  // once everything has settled, and long after
    size_t clinks;
};

class LandingCases : public LandingTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(LandingCases, EachDropIsHeardOnceWhenTheToyArrivesAndNeverAgainWhileItRests) {
    const LandingCase& c = GetParam();
    drop(toy, c.to);
    EXPECT_EQ(thuds(), c.thudsAtOnce);
    if (c.thudsAtOnce < c.thudsSettled) {
        frames(kFallFrames - 4);
        EXPECT_EQ(thuds(), c.thudsAtOnce) << "heard before it arrived";
    }
    settle();
    EXPECT_EQ(thuds(), c.thudsSettled);
    frames(240);  // resting
    EXPECT_EQ(thuds(), c.thudsSettled);
    EXPECT_EQ(clinks(), c.clinks);
    expectNextPickUp(toy);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, LandingCases,
    ::testing::Values(LandingCase{"OnTheFloor", {2, -3.5f, 0}, 1, 1, 0},
                      LandingCase{"AboveTheFloor", {2, 3, 0}, 0, 1, 0},
                      LandingCase{"OnAPoint", {6, 0, 0}, 0, 0, 1},
                      LandingCase{"AboveAPoint", {6, 3, 0}, 0, 0, 1},
                      LandingCase{"OnAnAreaWithoutPoints", {-6, 0, 0}, 1, 1, 0},
                      LandingCase{"AboveAnAreaWithoutPoints", {-6, 3, 0}, 0, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The fall onto an area without points frees the next pick-up at once, so it can be caught.
TEST_F(LandingTest, AFallBrokenOffByAPickUpIsNotHeardAndTheNextDropIs) {
    drop(toy, {-6, 3, 0});
    frames(kFallFrames / 2);
    downAt(at(toy));  // caught on the way down
    ASSERT_EQ(game::ItemMover::selectedItem.get(), &toy.gameObject());
    frames(kFallFrames);
    EXPECT_EQ(thuds(), 0u);
    moveTo({2, -3.5f, 0});
    up();
    frames(gametest::kReleaseFrames);
    EXPECT_EQ(thuds(), 1u);
}

TEST_F(LandingTest, AResetHomeIsSilent) {
    drop(toy, {2, -3.5f, 0});
    toy.ResetMe();
    settle();
    EXPECT_EQ(thuds(), 1u) << "only the drop";
}

// With the height scaling on, a toy lifted high is small. By default it keeps the scale its
// height gave it where it lands; a scene that lands things at their resting scale has it back
// wherever it lands, also when that scale is not 1.
TEST_F(LandingTest, ALandedToyKeepsItsHeightScaleOrIsBackAtItsRestingScale) {
    mover.isScalingEffectUse = true;
    mover.minScaling = 0.7f;
    drop(toy, {2, 3, 0});
    settle();
    EXPECT_NEAR(toy.transform().localScale().x, 0.7f, 1e-4);

    mover.landAtRestingScale = true;
    toy.originalScale = {0.8f, 0.8f, 1};
    toy.transform().setLocalScale(toy.originalScale);
    for (eng::Vec3 to : {eng::Vec3{2, 3, 0}, eng::Vec3{2, -3.5f, 0}, eng::Vec3{-6, 3, 0}}) {
        SCOPED_TRACE(to.y);
        downAt(at(toy));
        moveTo(to);
        if (to.y > 0) {
            EXPECT_NEAR(toy.transform().localScale().x, 0.8f * 0.7f, 1e-4)
                << "lifted: the height scale of its own size";
        }
        up();
        frames(gametest::kReleaseFrames);
        settle();
        EXPECT_NEAR(toy.transform().localScale().x, 0.8f, 1e-4);
        EXPECT_NEAR(toy.transform().localScale().y, 0.8f, 1e-4);
    }
}

}  // namespace
