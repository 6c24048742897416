// Frames waiting for their pictures: held back for at most the given time, then drawn every
// frame until the pictures come, and a later wait held afresh.
#include <gtest/gtest.h>

#include <string>

#include "frontends/common/FrameHold.h"

namespace front {
namespace {

// One letter a frame: r (its pictures have come) or w (still waiting); the result is one
// letter a frame too: d (drawn) or h (held).
std::string play(FrameHold& hold, const std::string& frames, double seconds) {
    std::string out;
    for (char f : frames) out += hold.draw(f == 'r', seconds) ? 'd' : 'h';
    return out;
}

TEST(FrameHold, HoldsUpToItsTimeThenDrawsEveryFrameAndWaitsAfreshForTheNextPictures) {
    struct Case {
        const char* frames;
        const char* drawn;
    };
    // 0.5 s a frame, 1 s at most.
    for (const Case c : {Case{"rrr", "ddd"}, Case{"wwrr", "hhdd"}, Case{"wwwwwr", "hhdddd"},
                         Case{"wwwrwwwr", "hhddhhdd"}}) {
        SCOPED_TRACE(c.frames);
        FrameHold hold(1.0);
        EXPECT_EQ(play(hold, c.frames, 0.5), c.drawn);
    }
}

}  // namespace
}  // namespace front
