// A spot that freezes the character put in it, and only a character that is its first child.
#include "game/characters/CharacterCheckinChild.h"

#include "CharacterFixture.h"

namespace {

class CheckinTest : public gametest::CharacterFixture {};

TEST_F(CheckinTest, OnlyACharacterThatIsTheSpotsFirstChildIsFrozen) {
    struct Case {
        const char* name;
        bool characterFirst;
        bool tagged;
        bool frozen;
    };
    for (const Case& c :
         {Case{"CharacterFirst", true, true, true}, Case{"CharacterSecond", false, true, false},
          Case{"Untagged", true, false, false}}) {
        SCOPED_TRACE(c.name);
        engine.beginBatch();
        eng::GameObject& bed = engine.createObject(c.name);
        bed.addComponent<game::CharacterCheckinChild>();
        engine.endBatch();
        if (!c.characterFirst) engine.createObject("Pillow", &bed.transform());
        auto& kid = character("Kid", {0, 0, 0}, 10, &bed.transform());
        if (!c.tagged) kid.gameObject().setTag("Untagged");
        eng::Animator& anim = animator(kid.gameObject(), {"Idle"});
        frames(2);
        EXPECT_EQ(anim.enabled(), !c.frozen);
        engine.destroy(bed);
        frame();
    }
}

}  // namespace
