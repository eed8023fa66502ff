/*
 * Converts whole minutes, hours and days to int seconds, and float seconds back to fractional
 * units.
 */
#pragma once

namespace Tamsel::Brovan::Utils {

// Conversions between seconds and larger time units.
class TimeUtils {
public:
    static constexpr int SECONDS_IN_MINUTE = 60;
    static constexpr int SECONDS_IN_HOUR = 3600;
    static constexpr int SECONDS_IN_DAY = 86400;

    // The int results wrap silently beyond the int range.
    static int MinutesToSeconds(int minutes) { return Wrap(static_cast<long long>(minutes) * SECONDS_IN_MINUTE); }
    static int HoursToSeconds(int hours) { return Wrap(static_cast<long long>(hours) * SECONDS_IN_HOUR); }
    static int DaysToSeconds(int days) { return Wrap(static_cast<long long>(days) * SECONDS_IN_DAY); }

    static float SecondsToMinutes(float seconds) { return seconds / SECONDS_IN_MINUTE; }
    static float SecondsToHours(float seconds) { return seconds / SECONDS_IN_HOUR; }
    static float SecondsToDays(float seconds) { return seconds / SECONDS_IN_DAY; }

private:
    // The factors are widened to 64 bits first, so the product itself cannot overflow. Going
    // through unsigned keeps the low 32 bits: 24855 days still fit, but 24856 days, 2147558400
    // seconds, become -2147408896.
    static int Wrap(long long value) { return static_cast<int>(static_cast<unsigned int>(value)); }
};

} // namespace Tamsel::Brovan::Utils
