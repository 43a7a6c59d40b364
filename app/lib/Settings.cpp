#include "app/lib/Settings.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace dressup {

namespace {

engine::FakeWeb::Reply ReplyFrom(const std::string& url, const nlohmann::json& j) {
    if (!j.is_object())
        throw std::runtime_error("the reply for \"" + url + "\" is not an object");
    engine::FakeWeb::Reply r;
    r.body = j.value("body", "");
    r.error = j.value("error", "");
    r.delayFrames = j.value("delayFrames", 0);
    r.never = j.value("never", false);
    return r;
}

}  // namespace

Settings Settings::Load(const std::string& path) {
    if (path.empty())
        return {};
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read the settings \"" + path + "\"");
    Settings s;
    try {
        nlohmann::json j = nlohmann::json::parse(in);
        if (!j.is_object())
            throw std::runtime_error("not a JSON object");
        for (const auto& [key, v] : j.items()) {
            if (key == "web") {
                for (const auto& [url, reply] : v.items())
                    s.web[url] = ReplyFrom(url, reply);
            } else if (v.is_string()) {
                s.values[key] = v.get<std::string>();
            } else if (v.is_primitive() && !v.is_null()) {
                s.values[key] = v.dump();
            } else {
                throw std::runtime_error("\"" + key + "\" is not a text, number or boolean");
            }
        }
    } catch (const std::exception& e) {
        throw std::runtime_error("settings \"" + path + "\": " + e.what());
    }
    return s;
}

}  // namespace dressup
