/*
 * Renders the entered segments, outermost first, as one line of text; a path with no segments
 * gives an empty text.
 */
#include "Core/Game/Json/JsonPath.h"

#include <algorithm>

namespace Tamsel::Json {

namespace {

// Other keys are quoted so their punctuation can't pass for structure: "a.b" under "zones" gives
// zones['a.b'].
bool IsPlainKey(std::string_view key) {
    return !key.empty() && std::none_of(key.begin(), key.end(), [](char c) {
        return c == '.' || c == '[' || c == ']' || c == '\'' || c == ' ';
    });
}

} // namespace

std::string JsonPath::ToString() const {
    std::string text;
    for (const Segment& s : segments) {
        if (s.isIndex) {
            text += '[' + std::to_string(s.index) + ']';
        } else if (IsPlainKey(s.key)) {
            if (!text.empty()) text += '.';
            text += s.key;
        } else {
            text += "['";
            text += s.key;
            text += "']";
        }
    }
    return text;
}

} // namespace Tamsel::Json
