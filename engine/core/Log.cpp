#include "engine/core/Log.h"

#include <cstdio>

namespace eng {

void Log::write(std::string line) {
    if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
    if (sink_) sink_(line);
    lines_.push_back(std::move(line));
}

bool Log::contains(std::string_view text) const {
    return count(text) > 0;
}

size_t Log::count(std::string_view text) const {
    size_t n = 0;
    for (const auto& l : lines_)
        if (l.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace eng
