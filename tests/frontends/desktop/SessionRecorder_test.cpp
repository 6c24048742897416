// Recording: what the player did becomes a script whose steps take exactly the frames the game
// ran, so a replay sees each input in the frame the game saw it.
#include "frontends/desktop/SessionRecorder.h"

#include <gtest/gtest.h>

namespace {

TEST(SessionRecorder, StepsTakeTheFramesTheGameRan) {
    front::desktop::SessionRecorder rec("KItchenScene", 1920, 1080, 1);
    long ran = 0;
    auto frame = [&] { rec.frameRan(), ++ran; };
    frame(), frame(), frame();
    rec.down(0, {10, 20}), frame();
    rec.move(0, {11, 20}), rec.move(0, {15.5f, 25}), frame();  // moves merge
    rec.up(0), rec.down(0, {5, 5}), frame();                   // two steps: the next is owed
    frame();
    frame();
    rec.down(2, {1, 1}), rec.escape(), frame();  // a third finger has no step
    frame(), frame();
    rec.down(1, {7, 8}), rec.up(1), frame();

    const auto parsed = front::parseInputScript(rec.text());
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    std::string lines;
    long frames = 0;
    for (const auto& s : parsed.steps) {
        lines += front::scriptLine(s) + "\n";
        frames += s.kind == front::ScriptStep::Kind::Frames ? static_cast<long>(s.a)
                  : s.kind == front::ScriptStep::Kind::Key  ? 2
                                                            : 1;
    }
    EXPECT_EQ(lines,
              "frames 3\ndown 10 20\nmove 15.5 25\nup\ndown 5 5\nframes 1\nkey escape\n"
              "frames 1\ndown2 7 8\nup2\n");
    EXPECT_EQ(frames, ran + 1) << "the last frame's second step runs one frame past the end";
    EXPECT_NE(rec.text().find("--scene KItchenScene --screen 1920x1080 --seed 1"),
              std::string::npos);
}

}  // namespace
