#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace eng {

void Log::write(std::string line) {
    ++written_;
    if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
    if (!sinks_.empty()) {
        auto sinks = sinks_;  // a sink may add or remove sinks
        for (auto& [token, sink] : sinks) sink(line);
    }
    lines_.push_back(std::move(line));
    trim();
}

void Log::trim() {
    // The oldest go first. Shifting a thousand strings costs little next to writing a line.
    if (lines_.size() <= capacity_) return;
    const size_t excess = lines_.size() - capacity_;
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(excess));
}

void Log::setCapacity(size_t lines) {
    capacity_ = std::max<size_t>(1, lines);
    trim();
}

uint64_t Log::addSink(Sink sink) {
    const uint64_t token = nextSink_++;
    sinks_.emplace_back(token, std::move(sink));
    return token;
}

void Log::removeSink(uint64_t token) {
    std::erase_if(sinks_, [&](const auto& s) { return s.first == token; });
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
