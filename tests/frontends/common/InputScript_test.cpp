#include "frontends/common/InputScript.h"

#include <gtest/gtest.h>

namespace {

TEST(InputScript, ParsesEveryStepWithCommentsAndBlankLines) {
    auto parsed = front::parseInputScript(
        "# a drag\n"
        "down 10 20\n"
        "\n"
        "move-world 1.5 -2   # through the camera\n"
        "wait 0.25\nframes 3\nup\ntap 5 5\nkey escape\nclick PlayButton\ntimescale 0\n");
    ASSERT_FALSE(parsed.error);
    ASSERT_EQ(parsed.steps.size(), 9u);
    EXPECT_EQ(parsed.steps[0].kind, front::ScriptStep::Kind::Down);
    EXPECT_EQ(parsed.steps[0].b, 20);
    EXPECT_EQ(parsed.steps[1].kind, front::ScriptStep::Kind::MoveWorld);
    EXPECT_FLOAT_EQ(parsed.steps[1].b, -2);
    EXPECT_EQ(parsed.steps[1].line, 4);
    EXPECT_EQ(parsed.steps[7].text, "PlayButton");
}

TEST(InputScript, MalformedLineStopsWithItsNumber) {
    struct Case {
        const char* script;
        int line;
        const char* message;
    } cases[] = {
        {"down 1 2\njump 3\n", 2, "unknown step \"jump\""},
        {"down 1\n", 1, "takes 2 argument(s)"},
        {"frames 2\nwait soon\n", 2, "\"soon\" is not a number"},
        {"frames 1.5\n", 1, "whole number"},
        {"wait -1\n", 1, "0 or more"},
        {"up now\n", 1, "takes 0 argument(s)"},
        {"key space\n", 1, "unknown key"},
        {"down nan 3\n", 1, "not a number"},
    };
    for (const Case& c : cases) {
        auto parsed = front::parseInputScript(c.script);
        ASSERT_TRUE(parsed.error) << c.script;
        EXPECT_EQ(parsed.error->line, c.line) << c.script;
        EXPECT_NE(parsed.error->message.find(c.message), std::string::npos)
            << c.script << " gave " << parsed.error->message;
    }
}

}  // namespace
