// The diagnostic log: plain text lines, kept in memory (tests read them) and echoed to stderr.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Log {
  public:
    void write(std::string line);
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    size_t count(std::string_view text) const;
    void clear() { lines_.clear(); }
    // Stderr echo is on by default; tests and tools that read lines() may turn it off.
    void setEcho(bool on) { echo_ = on; }
    // Also hands every line to `sink` as it is written (a tool's log file); null for none.
    void setSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }

  private:
    std::vector<std::string> lines_;
    bool echo_ = true;
    std::function<void(const std::string&)> sink_;
};

}  // namespace eng
