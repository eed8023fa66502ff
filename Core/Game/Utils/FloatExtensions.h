#pragma once

#include <string>
#include <string_view>

namespace Tamsel::Core::Game::Utils {

// Number texts of floats.
class FloatExtensions {
public:
    // In the current culture.
    static std::string ToDotSeparated(float value, std::string_view format);
    // With a space as group separator.
    static std::string ToSpaceSeparated(float value, std::string_view format);
};

} // namespace Tamsel::Core::Game::Utils
