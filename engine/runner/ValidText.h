#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// The text as valid UTF-8: every byte that is not part of a well-formed sequence (a stray
// continuation byte, a cut or overlong sequence, a surrogate, beyond U+10FFFF) becomes the
// four characters "\xNN"; valid text comes back unchanged.
std::string ValidUtf8(std::string_view text);

// Makes every text of the JSON value, object keys included, valid UTF-8 as above, so that it
// can always be written out.
void MakeTextsValid(nlohmann::json& value);

}  // namespace engine
