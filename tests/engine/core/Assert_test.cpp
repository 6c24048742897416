// Engine invariants stop the program with a line that says which one broke, in the builds
// tests run (asserts are off only in Release).
#include "engine/core/Assert.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"

namespace {

class Lamp : public eng::Behaviour {};
class Door : public eng::Behaviour {};

#if PLAY_ASSERTS
TEST(AssertDeathTest, BrokenEngineInvariantsAbortNamingTheInvariant) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            eng::Engine first(eng::EngineConfig::quiet());
            eng::Engine second(eng::EngineConfig::quiet());
        },
        "one Engine at a time");
    EXPECT_DEATH(
        {
            eng::Engine e(eng::EngineConfig::quiet());
            auto& lamp = e.createObject("Lamp").addComponent<Lamp>();
            eng::Ref<Door> door;
            door.setId(lamp.id());
            (void)door.get();
        },
        "a handle resolves to a component of another type");
}
#endif

}  // namespace
