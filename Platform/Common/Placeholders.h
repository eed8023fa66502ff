#pragma once

#include <cctype>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Platform {

// The pattern with each "{N}" replaced by the N-th value, literally and in one pass: the pattern is data (ids,
// localised texts), never a format string, so other braces, placeholders without a value and braces inside
// the values stay as they are.
inline std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string result;
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] == '{') {
            std::size_t end = i + 1;
            std::size_t index = 0;
            while (end < pattern.size() && end - i <= 3 && std::isdigit(static_cast<unsigned char>(pattern[end])))
                index = index * 10 + static_cast<std::size_t>(pattern[end++] - '0');
            if (end > i + 1 && end < pattern.size() && pattern[end] == '}' && index < values.size()) {
                result.append(*(values.begin() + index));
                i = end + 1;
                continue;
            }
        }
        result.push_back(pattern[i++]);
    }
    return result;
}

} // namespace Platform
