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

TEST(InputScript, WorldStepsTakePathsWithSpacesAndTheirLastWord) {
    using K = front::ScriptStep::Kind;
    struct Case {
        const char* line;
        K kind;
        const char* text;
        const char* text2;
        double a;
        bool on;
    } cases[] = {
        {"load KItchenScene", K::Load, "KItchenScene", "", 0, false},
        {"destroy Main Camera", K::Destroy, "Main Camera", "", 0, false},
        {"click Canvas/Settings Button", K::Click, "Canvas/Settings Button", "", 0, false},
        {"active Room/Big Box off", K::Active, "Room/Big Box", "", 0, false},
        {"active Cup on", K::Active, "Cup", "", 0, true},
        {"call Door Left  DoorScripts.GoToNextScene", K::Call, "Door Left",
         "DoorScripts.GoToNextScene", 0, false},
        {"flag ForUI 1", K::Flag, "ForUI", "", 0, true},
        {"pref Volume -2", K::Pref, "Volume", "", -2, false},
        {"reachability off", K::Reachability, "", "", 0, false},
        {"rate NotNow", K::Rate, "NotNow", "", 0, false},
        {"web https://a.example/feed 200 answers/feed one.json", K::Web, "https://a.example/feed",
         "answers/feed one.json", 200, false},
        {"dump out/mid run.json", K::Dump, "out/mid run.json", "", 0, false},
        {"move2 3 4", K::Move2, "", "", 3, false},
        {"cancel", K::Cancel, "", "", 0, false},
    };
    for (const Case& c : cases) {
        auto parsed = front::parseInputScript(c.line);
        ASSERT_FALSE(parsed.error) << c.line << ": " << parsed.error->message;
        ASSERT_EQ(parsed.steps.size(), 1u);
        const front::ScriptStep& s = parsed.steps[0];
        EXPECT_EQ(s.kind, c.kind) << c.line;
        EXPECT_EQ(s.text, c.text) << c.line;
        EXPECT_EQ(s.text2, c.text2) << c.line;
        EXPECT_EQ(s.a, c.a) << c.line;
        EXPECT_EQ(s.on, c.on) << c.line;
    }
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
        // Numbers read with strtod on the web: what it takes and the format does not.
        {"down 0x10 3\n", 1, "not a number"},
        {"down +1 3\n", 1, "not a number"},
        {"load\n", 1, "\"load\" takes SCENE"},
        {"active Cup\n", 1, "\"active\" takes PATH on|off"},
        {"active Cup maybe\n", 1, "\"maybe\" is not on or off"},
        {"call Door GoToNextScene\n", 1, "not Type.Operation"},
        {"call Door .Go\n", 1, "not Type.Operation"},
        {"flag ForUI yes\n", 1, "not 0 or 1"},
        {"pref Volume 0.5\n", 1, "not a whole number"},
        {"reachability\n", 1, "takes on|off"},
        {"rate Later\n", 1, "unknown answer \"Later\" (Send, NotNow or Never)"},
        {"web https://a.example 2000 f\n", 1, "not an HTTP status"},
        {"web https://a.example 200\n", 1, "takes URL STATUS FILE"},
        {"up2 1\n", 1, "takes 0 argument(s)"},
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
