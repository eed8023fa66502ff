#include "Platform/UI/Text.h"

#include <algorithm>

namespace Platform::UI {

namespace {

// Whether the byte starts a character (is not a continuation byte of UTF-8).
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

} // namespace

int Text::characterCount() const { return static_cast<int>(std::count_if(text.begin(), text.end(), StartsCharacter)); }

std::string Text::visibleText() const {
    const int shown = std::max(0, maxVisibleCharacters);
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!StartsCharacter(text[i])) continue;
        if (seen == shown) return text.substr(0, i);
        ++seen;
    }
    return text;
}

} // namespace Platform::UI
