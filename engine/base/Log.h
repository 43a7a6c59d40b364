#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The engine's log: every line is kept in order and echoed to a sink when one is set.
class Log {
  public:
    void Write(const std::string& line);
    void Error(const std::string& line) { Write("Error: " + line); }
    const std::vector<std::string>& lines() const { return lines_; }
    void SetSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }

  private:
    std::vector<std::string> lines_;
    std::function<void(const std::string&)> sink_;
};

}  // namespace engine
