// Texts the snapshot carries come from anywhere (log lines, host arguments, typed text, store
// keys); JSON needs them to be UTF-8, so bytes that are not are written escaped.
#include "engine/runner/ValidText.h"

#include <cstdio>

namespace engine {

namespace {

// The length of the well-formed UTF-8 sequence at the start of s; 0 when there is none.
size_t SequenceAt(std::string_view s) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(0);
    if (b0 < 0x80)
        return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        if (b0 == 0xE0)
            low = 0xA0;  // no overlong forms
        if (b0 == 0xED)
            high = 0x9F;  // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        if (b0 == 0xF0)
            low = 0x90;
        if (b0 == 0xF4)
            high = 0x8F;  // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    if (s.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

bool IsValid(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const size_t n = SequenceAt(s.substr(i));
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
    if (IsValid(text))
        return std::string(text);
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const size_t n = SequenceAt(text.substr(i));
        if (n > 0) {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(text[i]));
        out += escaped;
        ++i;
    }
    return out;
}

void MakeTextsValid(nlohmann::json& value) {
    if (value.is_string()) {
        auto& s = value.get_ref<std::string&>();
        if (!IsValid(s))
            s = ValidUtf8(s);
    } else if (value.is_array()) {
        for (auto& item : value)
            MakeTextsValid(item);
    } else if (value.is_object()) {
        bool keysValid = true;
        for (auto& [key, item] : value.items()) {
            keysValid = keysValid && IsValid(key);
            MakeTextsValid(item);
        }
        if (keysValid)
            return;
        nlohmann::json fixed = nlohmann::json::object();
        for (auto& [key, item] : value.items())
            fixed[ValidUtf8(key)] = std::move(item);
        value = std::move(fixed);
    }
}

}  // namespace engine
