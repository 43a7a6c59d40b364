#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace testing_support {

// How many lines of the log hold the part.
inline int CountLogged(const engine::Log& log, const std::string& part) {
    int n = 0;
    for (const auto& l : log.lines())
        n += l.find(part) != std::string::npos;
    return n;
}

// The log's error lines, in order.
inline std::vector<std::string> ErrorLines(const engine::Log& log) {
    std::vector<std::string> errors;
    for (const auto& l : log.lines())
        if (l.rfind("Error", 0) == 0)
            errors.push_back(l);
    return errors;
}

}  // namespace testing_support
