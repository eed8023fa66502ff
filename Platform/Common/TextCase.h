#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace Platform {

// ASCII comparisons that ignore letter case, for names that are case-blind by definition (header names,
// culture names). Bytes beyond ASCII compare as they are.
inline bool SameCharIgnoringCase(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameCharIgnoringCase);
}

inline bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

// The text with its ASCII letters in upper case (names built from ids: counters, bonuses).
inline std::string ToUpperAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

inline std::string ToLowerAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

} // namespace Platform
