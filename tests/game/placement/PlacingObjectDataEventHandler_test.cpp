// The instrument handler: a character plays while a guitar or a baja sits on the point.
#include "game/placement/PlacingObjectDataEventHandler.h"

#include "PlacementFixture.h"

namespace {

using game::PlacingObjectDataEventHandler;
using InstrumentTest = gametest::PlacementFixture;

TEST_F(InstrumentTest, TheInstrumentHandlerPlaysOnlyForTheExactNamesAndIdlesOnceAfter) {
    eng::GameObject& kid = engine.createObject("Kid");
    eng::Animator& a = animator(kid, {"Ideal Position", "PlayGuitar", "PlayBaja"});
    engine.beginBatch();
    eng::GameObject& stage = engine.createObject("Stage");
    eng::GameObject& spot = engine.createObject("Spot", &stage.transform());
    stage.addComponent<PlacingObjectDataEventHandler>().character = kid;
    engine.endBatch();
    frames(2);

    struct Case {
        const char* instrument;
        const char* state;
    } cases[] = {{"Guitar", "PlayGuitar"}, {"Baja", "PlayBaja"}, {"Guitar (1)", "Ideal Position"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instrument);
        eng::GameObject& held = engine.createObject(c.instrument, &spot.transform());
        frames(30);
        EXPECT_EQ(a.currentStateName(), c.state);
        EXPECT_GT(a.normalizedTime(), 0.4f) << "asked every frame, but not restarted";
        held.transform().setParent(nullptr);
        frame();
        EXPECT_EQ(a.currentStateName(), "Ideal Position");
        engine.destroy(held);
        frames(2);
    }
}

}  // namespace
