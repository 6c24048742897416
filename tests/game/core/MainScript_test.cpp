#include "game/core/MainScript.h"

#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace {

using game::MainScript;

// Records the dispatcher's events while alive.
struct EventRecorder {
    std::vector<std::string> seen;
    uint64_t down, moved, ended;
    EventRecorder() {
        down = MainScript::OnMouseDown += [this](eng::Vec3 p) {
            seen.push_back("down " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
        };
        moved = MainScript::OnMouseMoved += [this] { seen.push_back("moved"); };
        ended = MainScript::OnMouseEnded += [this] { seen.push_back("ended"); };
    }
    ~EventRecorder() {
        MainScript::OnMouseDown -= down;
        MainScript::OnMouseMoved -= moved;
        MainScript::OnMouseEnded -= ended;
    }
};

class MainScriptTest : public gametest::GameFixture {
  protected:
    eng::GameObject& bg = background(30, 8);
    MainScript& script = dispatcher(bg);

    eng::Button& buttonAt(eng::Vec2 lowerLeft, eng::Vec2 size) {
        eng::GameObject& canvas = engine.createObject("Canvas");
        canvas.addComponent<eng::Canvas>();
        eng::GameObject& b = engine.createObject("Button", &canvas.transform());
        auto& r = b.addComponent<eng::UiRect>();
        r.anchorMin = r.anchorMax = r.pivot = {0, 0};
        r.anchoredPosition = lowerLeft;
        r.sizeDelta = size;
        b.addComponent<eng::Image>();
        return b.addComponent<eng::Button>();
    }
};

TEST_F(MainScriptTest, PublishesHalfTheBackgroundHeight) {
    EXPECT_FLOAT_EQ(MainScript::maxHeightFromCenter, 4.0f);
    EXPECT_EQ(MainScript::instance.get(), &script);
}

TEST_F(MainScriptTest, RaisesBeginMoveAndEndForTheFirstTouch) {
    EventRecorder rec;
    down({100, 200});
    frame();  // resting finger: nothing
    move({150, 200});
    up();
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"down 100,200", "moved", "ended"}));
}

TEST_F(MainScriptTest, PressOnButtonRaisesNoBeginButMovesAndEndStillDo) {
    buttonAt({0, 0}, {300, 300});
    EventRecorder rec;
    down({100, 100});
    move({900, 600});
    up();
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"moved", "ended"}));
}

TEST_F(MainScriptTest, CancelledTouchAndSecondFingerRaiseNothing) {
    EventRecorder rec;
    down({10, 10});
    engine.input().touchDown(1, {500, 500});
    frame();
    engine.input().touchMove(1, {600, 500});
    frame();
    engine.input().touchCancel(0);
    frame();
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"down 10,10"}));
}

TEST_F(MainScriptTest, MissingBackgroundEndsCreationWithOneLogLine) {
    engine.beginBatch();
    engine.createObject("Broken").addComponent<MainScript>();
    engine.endBatch();
    EXPECT_EQ(engine.log().count("Missing reference: Broken MainScript.bgTransform"), 1u);
    frame();  // the frame goes on
}

}  // namespace
