#pragma once

#include "Platform/Common/DateTime.h"

#include <string>
#include <string_view>

namespace Tamsel::Core::Game::Utils {

// Number texts and dates of ints.
class IntExtensions {
public:
    // In the current culture (callers pass "N0" for whole numbers with group separators).
    static std::string ToDotSeparated(int value, std::string_view format);
    // With a space as group separator.
    static std::string ToSpaceSeparated(int value, std::string_view format);
    // 1970-01-01 00:00:00 plus the seconds.
    static Platform::DateTime ToDate(int seconds);
};

} // namespace Tamsel::Core::Game::Utils
