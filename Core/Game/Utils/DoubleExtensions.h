#pragma once

#include <string>
#include <string_view>

namespace Tamsel::Core::Game::Utils {

// Number texts of doubles.
class DoubleExtensions {
public:
    // In the device-language culture ("N0" gives whole numbers with group separators).
    static std::string ToDotSeparated(double value, std::string_view format);
    // With a space as group separator.
    static std::string ToSpaceSeparated(double value, std::string_view format);
};

} // namespace Tamsel::Core::Game::Utils
