#include "app/lib/Settings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

namespace dressup {

namespace {

// The bytes of a reply's "bodyFile", a path relative to the settings file's folder.
std::string BodyFile(const std::string& url, const nlohmann::json& name,
                     const std::filesystem::path& folder) {
    if (!name.is_string())
        throw std::runtime_error("the bodyFile of \"" + url + "\" is not a text");
    // An absolute name replaces the folder, as path's / operator does.
    const std::filesystem::path file = folder / name.get<std::string>();
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    // Reading through rdbuf leaves the flags of in alone, so the test of in below tells only
    // whether the file opened. An empty file is therefore a valid, empty body.
    if (in)
        bytes << in.rdbuf();
    // A folder opens as a file but reads as nothing.
    std::error_code ec;
    if (!in || std::filesystem::is_directory(file, ec))
        throw std::runtime_error("cannot read the bodyFile \"" + file.string() + "\" of \"" + url +
                                 "\"");
    return bytes.str();
}

engine::FakeWeb::Reply ReplyFrom(const std::string& url, const nlohmann::json& j,
                                 const std::filesystem::path& folder) {
    if (!j.is_object())
        throw std::runtime_error("the reply for \"" + url + "\" is not an object");
    engine::FakeWeb::Reply r;
    if (j.contains("body") && j.contains("bodyFile"))
        throw std::runtime_error("the reply for \"" + url + "\" has both a body and a bodyFile");
    // The contains test must guard j["bodyFile"], since a const json may not be indexed by a key
    // it lacks. A body that is not a text makes value() throw, which Load reports with the path.
    r.body = j.contains("bodyFile") ? BodyFile(url, j["bodyFile"], folder) : j.value("body", "");
    r.error = j.value("error", "");
    if (j.contains("delayFrames")) {
        // Only a whole number of frames that fits; a float such as 1e20 has no int value.
        const nlohmann::json& delay = j["delayFrames"];
        // The type test comes first, so 2.0 is refused as well as "2": the parser stores it as a
        // float.
        if (!delay.is_number_integer() || delay < 0 || delay > std::numeric_limits<int>::max())
            throw std::runtime_error("the delayFrames of \"" + url +
                                     "\" is not a whole number from 0 to " +
                                     std::to_string(std::numeric_limits<int>::max()));
        r.delayFrames = delay.get<int>();
    }
    r.never = j.value("never", false);
    return r;
}

// The line and column of the character where the parser stopped (byte counts from 1). Its
// own message quotes the text it read last, which may be an offer-wall id or key.
std::string Position(const std::string& text, size_t byte) {
    // For the text "{", a line break, two blanks and "x", a stop at byte 5 gives at = 4. One break
    // lies before it, at offset 1, so the line is 2 and the column 4 - 2 + 1 = 3. The clamp covers
    // a stop past the end, as in a file cut short.
    const size_t at = std::min(byte > 0 ? byte - 1 : 0, text.size());
    const std::string_view before(text.data(), at);
    const size_t lastBreak = before.rfind('\n');
    const size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    const size_t column = at - (lastBreak == std::string_view::npos ? 0 : lastBreak + 1) + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

Settings Settings::Load(const std::string& path) {
    if (path.empty())
        return {};
    std::ifstream in(path, std::ios::binary);
    std::stringstream buf;
    if (in)
        buf << in.rdbuf();
    if (!in || std::filesystem::is_directory(path))
        throw std::runtime_error("cannot read the settings \"" + path + "\"");
    const std::string text = buf.str();
    Settings s;
    try {
        nlohmann::json j;
        try {
            j = nlohmann::json::parse(text);
        } catch (const nlohmann::json::parse_error& e) {
            throw std::runtime_error("not valid JSON at " + Position(text, e.byte));
        }
        if (!j.is_object())
            throw std::runtime_error("not a JSON object");
        for (const auto& [key, v] : j.items()) {
            if (key == "web") {
                // For a bare file name parent_path is empty, and a bodyFile is then looked up from
                // the working directory.
                for (const auto& [url, reply] : v.items())
                    s.web[url] = ReplyFrom(url, reply, std::filesystem::path(path).parent_path());
            } else if (v.is_string()) {
                // Taken with get, because dump would keep the JSON quotes around the text.
                s.values[key] = v.get<std::string>();
            } else if (v.is_primitive() && !v.is_null()) {
                // 3 becomes "3" and true becomes "true". Null counts as primitive, so it needs its
                // own test to be refused along with arrays and objects.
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
