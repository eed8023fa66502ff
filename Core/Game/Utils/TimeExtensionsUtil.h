#pragma once

#include "Platform/Common/DateTime.h"

#include <string>

namespace Tamsel::Core::Game::Utils {

// Texts of durations in whole seconds, and the time units they are made of. Unit names are the localised
// texts of "CM_SECOND_SHORT" .. "CM_DAY_SHORT" (short) and "CM_SECOND" .. "CM_DAY" (long) in the sheet
// "COMMON".
//
// A duration is written from the highest unit down to the lowest: the amount of each unit is what is left
// divided by the unit's length; a unit with nothing to show is skipped (the lowest one still shows 0 when
// nothing else was written), and writing stops once `maxTimeUnits` units are written (a negative limit means
// no limit). A negative duration is written as its size with a leading "-".
class TimeExtensionsUtil {
public:
    enum class TIME_UNIT { SECOND, MINUTE, HOUR, DAY, MAX_TIME_UNIT };

    // A clock: every unit from the highest down to the lowest, joined by ":", the first "#0", the others
    // "00" (3725 seconds from second to hour give 1:02:05).
    static std::string ToCronometer(int value, TIME_UNIT lowestTimeUnit, TIME_UNIT highestTimeUnit);
    // Amount and short name per unit, separated by " " (3725 seconds give 1h 2m 5s in English).
    static std::string ToShortReadableTime(int value, int maxTimeUnits, TIME_UNIT lowestTimeUnit,
                                           TIME_UNIT highestTimeUnit);
    // Amount and long name per unit, separated by " " (61 seconds give 1 minute 1 second in English).
    static std::string ToLongReadableTime(int value, int maxTimeUnits, TIME_UNIT lowestTimeUnit,
                                          TIME_UNIT highestTimeUnit);
    // The float forms take the floor of the value first; an infinite value, or one beyond the int range,
    // counts as the smallest int.
    static std::string ToCronometer(float value, TIME_UNIT lowestTimeUnit, TIME_UNIT highestTimeUnit);
    static std::string ToShortReadableTime(float value, int maxTimeUnits, TIME_UNIT lowestTimeUnit,
                                           TIME_UNIT highestTimeUnit);
    static std::string ToLongReadableTime(float value, int maxTimeUnits, TIME_UNIT lowestTimeUnit,
                                          TIME_UNIT highestTimeUnit);

    // 1, 60, 3600 or 86400. A unit outside SECOND..DAY is an index error.
    static int GetTimeUnitDuration(TIME_UNIT unit);
    // The localised short name.
    static std::string GetTimeUnitShortName(int amount, TIME_UNIT unit);
    // " " and the localised long name, plural ("S" appended to the key) unless the amount is exactly 1.
    static std::string GetTimeUnitLongName(int amount, TIME_UNIT unit);

    // The span's seconds (0-59), minutes (0-59), hours (0-23) or days component; 0 for any other unit.
    static int GetTimeLapsed(Platform::TimeSpan timeSpan, TIME_UNIT unit);
    // The span in seconds, minutes, hours or days, with fractions; 0 for any other unit.
    static double GetTotalTimeLapsed(Platform::TimeSpan timeSpan, TIME_UNIT unit);
};

} // namespace Tamsel::Core::Game::Utils
