#pragma once

#include "Platform/Common/ValueText.h"

#include <string>
#include <string_view>

namespace Tamsel::Core::Game::Utils {

// Texts of sequences.
class EnumerableExtensions {
public:
    // Each item's text (an absent item's is empty) with the separator between them; "" for no items.
    template <class Items>
    static std::string ToReadableString(const Items& items, std::string_view separator) {
        std::string text;
        for (const auto& item : items) {
            text += Platform::ValueText(item);
            text += separator;
        }
        // The last separator written is always the last occurrence: cut it off.
        if (text.size() >= separator.size()) text.resize(text.size() - separator.size());
        return text;
    }
};

} // namespace Tamsel::Core::Game::Utils
