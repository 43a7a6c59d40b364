#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace runner_test {

// The snapshot's object at the path; null when there is none.
inline const nlohmann::json& Object(const nlohmann::json& snap, const std::string& path) {
    for (const nlohmann::json& o : snap["objects"])
        if (o["path"] == path)
            return o;
    static const nlohmann::json none;
    return none;
}

// How many of the snapshot's log lines hold the part.
inline int LogCount(const nlohmann::json& snap, const std::string& part) {
    int n = 0;
    for (const nlohmann::json& l : snap["log"])
        n += l.get<std::string>().find(part) != std::string::npos;
    return n;
}

}  // namespace runner_test
