// Feeds bytes to the input-script reader. Each input must either parse or stop at a line that
// exists with a short message; a parsed script written back line by line parses to the same
// steps.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "frontends/common/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const front::ParsedScript parsed = front::parseInputScript(text);
    if (parsed.error) {
        const long lines = 1 + std::count(text.begin(), text.end(), '\n');
        if (parsed.error->line < 1 || parsed.error->line > lines) std::abort();
        if (parsed.error->message.size() > 200) std::abort();  // tokens are quoted short
        return 0;
    }
    std::string again;
    for (const front::ScriptStep& s : parsed.steps) again += front::scriptLine(s) + "\n";
    const front::ParsedScript back = front::parseInputScript(again);
    if (back.error || back.steps.size() != parsed.steps.size()) std::abort();
    for (size_t i = 0; i < back.steps.size(); ++i) {
        const auto& a = parsed.steps[i];
        const auto& b = back.steps[i];
        if (a.kind != b.kind || a.a != b.a || a.b != b.b || a.text != b.text ||
            a.text2 != b.text2 || a.on != b.on)
            std::abort();
    }
    return 0;
}
