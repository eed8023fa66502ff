#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tamsel::Brovan::Game::UI {

// A local calendar day as the start card writes it: the day with two digits, the month's name in the
// culture's language (English for a language without names here) and the year with four digits.
struct TrialDate {
    std::string day;
    std::string month;
    std::string year;

    // The day of that local time (seconds since 1970-01-01 00:00:00 in the device's zone).
    static TrialDate Of(std::int64_t localUnixSeconds, std::string_view language);
};

} // namespace Tamsel::Brovan::Game::UI
