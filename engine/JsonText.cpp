#include "engine/JsonText.h"

#include <algorithm>

#include "engine/JsonFieldReader.h"
#include "engine/SceneError.h"

namespace eng {

using nlohmann::json;

namespace {

// nlohmann reports the byte offset after the mistake; people want its line and column.
void lineAndColumn(std::string_view text, size_t byte, int& line, int& column) {
    line = 1;
    column = 1;
    size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
}

// The parser's own words without its prefix and position, which the error gives itself.
std::string parserProblem(const std::string& what) {
    if (auto p = what.find("syntax error"); p != std::string::npos) return what.substr(p);
    if (auto p = what.find("] "); p != std::string::npos) return what.substr(p + 2);
    return what;
}

}  // namespace

json parseJsonText(std::string_view text, const std::string& file, const char* what) {
    json doc;
    try {
        doc = json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
    } catch (const json::parse_error& e) {
        int line, column;
        lineAndColumn(text, e.byte, line, column);
        throw SceneError(file, "", "", parserProblem(e.what()), line, column);
    }
    if (!doc.is_object())
        throw SceneError(file, "", "",
                         std::string(what) + " is a JSON object, got " +
                             JsonFieldReader::describe(doc));
    return doc;
}

}  // namespace eng
