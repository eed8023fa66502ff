/*
 * Splits words with a scan of its own and leaves placeholders and letter case to the platform's
 * helpers.
 */
#include "Core/Game/Utils/StringExtensions.h"

#include "Platform/Common/Placeholders.h"
#include "Platform/Common/TextCase.h"

namespace Tamsel::Core::Game::Utils {
namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

} // namespace

std::string StringExtensions::ToDashSeparated(std::string_view text) {
    if (text.size() < 2) return std::string(text);
    std::string result(1, text.front());
    // The end characters are copied outside the loop, so a space there survives and a final
    // capital gets no underscore: "levelA" stays "levelA".
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        const char c = text[i];
        // Compares with the source text, not the result: in "big Event" the E follows a space, so
        // only the space adds an underscore ("big_Event"). Two spaces in a row give two
        // underscores.
        if ((IsUpper(c) && IsLower(text[i - 1])) || IsSpace(c)) result += '_';
        if (!IsSpace(c)) result += c;
    }
    result += text.back();
    return result;
}

std::string StringExtensions::FillPlaceholders(std::string_view format,
                                               std::initializer_list<std::string_view> values) {
    return Platform::FillPlaceholders(format, values);
}

std::string StringExtensions::ToUpper(std::string_view text) { return Platform::ToUpperAscii(text); }

std::string StringExtensions::ToLower(std::string_view text) { return Platform::ToLowerAscii(text); }

} // namespace Tamsel::Core::Game::Utils
