#include "frontends/common/InputScript.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace front {

namespace {

bool toNumber(const std::string& s, double& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e && std::isfinite(out);
}

struct Grammar {
    const char* word;
    ScriptStep::Kind kind;
    int numbers;  // how many numeric arguments
    bool text;    // takes one word of text
};

constexpr Grammar kGrammar[] = {
    {"wait", ScriptStep::Kind::Wait, 1, false},
    {"frames", ScriptStep::Kind::Frames, 1, false},
    {"down", ScriptStep::Kind::Down, 2, false},
    {"move", ScriptStep::Kind::Move, 2, false},
    {"up", ScriptStep::Kind::Up, 0, false},
    {"down-world", ScriptStep::Kind::DownWorld, 2, false},
    {"move-world", ScriptStep::Kind::MoveWorld, 2, false},
    {"tap", ScriptStep::Kind::Tap, 2, false},
    {"key", ScriptStep::Kind::Key, 0, true},
    {"click", ScriptStep::Kind::Click, 0, true},
    {"timescale", ScriptStep::Kind::TimeScale, 1, false},
};

}  // namespace

std::string ScriptError::describe(const std::string& file) const {
    return file + ":" + std::to_string(line) + ": " + message;
}

ParsedScript parseInputScript(const std::string& text) {
    ParsedScript out;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;

        const Grammar* g = nullptr;
        for (const Grammar& candidate : kGrammar)
            if (w[0] == candidate.word) g = &candidate;
        auto fail = [&](std::string msg) {
            out.error = ScriptError{lineNo, std::move(msg)};
            return out;
        };
        if (!g) return fail("unknown step \"" + w[0] + "\"");
        const size_t expected = 1 + g->numbers + (g->text ? 1 : 0);
        if (w.size() != expected)
            return fail("\"" + w[0] + "\" takes " + std::to_string(expected - 1) + " argument(s)");

        ScriptStep step;
        step.kind = g->kind;
        step.line = lineNo;
        double* slots[] = {&step.a, &step.b};
        for (int i = 0; i < g->numbers; ++i)
            if (!toNumber(w[1 + i], *slots[i])) return fail("\"" + w[1 + i] + "\" is not a number");
        if (g->text) step.text = w[1];

        if ((g->kind == ScriptStep::Kind::Wait || g->kind == ScriptStep::Kind::TimeScale) &&
            step.a < 0)
            return fail("\"" + w[0] + "\" needs a value of 0 or more");
        if (g->kind == ScriptStep::Kind::Frames && (step.a < 0 || step.a != std::floor(step.a)))
            return fail("\"frames\" needs a whole number of 0 or more");
        if (g->kind == ScriptStep::Kind::Key && step.text != "escape")
            return fail("unknown key \"" + step.text + "\" (only escape)");
        out.steps.push_back(step);
    }
    return out;
}

}  // namespace front
