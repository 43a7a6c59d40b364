/*
 * Stores each line before calling the sink, so a throwing sink loses nothing.
 */
#include "engine/base/Log.h"

namespace engine {

void Log::Write(const std::string& line) {
    lines_.push_back(line);
    if (sink_)
        sink_(line);
}

}  // namespace engine
