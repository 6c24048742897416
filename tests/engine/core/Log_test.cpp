// The engine's log: a bounded ring of recent lines, and sinks that get every line.
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(Log, KeepsTheRecentLinesWhileSinksGetEveryOne) {
    Log log;
    log.setEcho(false);
    std::vector<std::string> file;
    const uint64_t sink = log.addSink([&](const std::string& l) { file.push_back(l); });
    const size_t n = Log::kDefaultCapacity + 5;
    for (size_t i = 0; i < n; ++i) log.write("frame " + std::to_string(i));

    ASSERT_EQ(log.lines().size(), Log::kDefaultCapacity);
    EXPECT_EQ(log.lines().front(), "frame 5") << "the oldest went first";
    EXPECT_EQ(log.lines().back(), "frame " + std::to_string(n - 1));
    EXPECT_EQ(log.written(), n);
    ASSERT_EQ(file.size(), n);
    EXPECT_EQ(file.front(), "frame 0");

    log.removeSink(sink);
    log.write("after");
    EXPECT_EQ(file.size(), n);
    log.setCapacity(2);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"frame " + std::to_string(n - 1), "after"}));
}

}  // namespace
}  // namespace eng
