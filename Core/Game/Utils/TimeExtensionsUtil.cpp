/*
 * Turns a number of seconds into clock or readable text, and splits time spans into units. The
 * public text methods only choose a rule and hand over to ProcessTime, which walks the units from
 * large to small and lets Write add each amount. The float forms round down first and then join
 * the int forms. The unit table supplies lengths and name keys and is indexed by the enum value,
 * so table and enum must keep the same order. Names and clock digits depend on the current
 * language and culture.
 */
#include "Core/Game/Utils/TimeExtensionsUtil.h"

#include "Core/Game/Utils/FormatCultures.h"
#include "Platform/Engine/Mathf.h"
#include "Platform/Globalization/NumberFormatter.h"
#include "Platform/Localization/Localization.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Tamsel::Core::Game::Utils {
namespace {

using TIME_UNIT = TimeExtensionsUtil::TIME_UNIT;
using Platform::Localization::Localization;

constexpr std::string_view Sheet = "COMMON";

struct TimeUnitRow {
    int duration;
    const char* shortKey;
    const char* longKey;
};

// Row n belongs to the enum value n, from SECOND = 0 to DAY = 3, and each duration is in seconds.
constexpr std::array<TimeUnitRow, 4> timeUnits{{
    {1, "CM_SECOND_SHORT", "CM_SECOND"},
    {60, "CM_MINUTE_SHORT", "CM_MINUTE"},
    {3600, "CM_HOUR_SHORT", "CM_HOUR"},
    {86400, "CM_DAY_SHORT", "CM_DAY"},
}};

// The checked access throws std::out_of_range for MAX_TIME_UNIT, whose value 4 is one past the
// last row.
const TimeUnitRow& Row(TIME_UNIT unit) { return timeUnits.at(static_cast<std::size_t>(unit)); }

// What a unit's amount adds to the text; returns whether it wrote anything.
enum class Rule { Clock, Short, Long };

// Clock writes every unit, zeros included, so the fields keep their places. Short and Long leave
// out an empty unit unless it is the lowest and nothing stands before it, so that 0 seconds still
// gives a text.
bool Write(Rule rule, std::string& text, std::int64_t amount, TIME_UNIT unit, bool isLowest) {
    // Only the name lookup gets this narrowed value; the digits come from the 64-bit amount,
    // because the size of the smallest int, 2147483648, does not fit an int.
    const int shown = static_cast<int>(amount);
    if (rule == Rule::Clock) {
        const auto culture = FormatCultures::Current();
        const bool first = text.empty();
        if (!first) text += ":";
        // The first field has no padding and is not wrapped: 3725 seconds from MINUTE down give
        // 62:05.
        text += Platform::Globalization::NumberFormatter::Format(static_cast<long long>(amount), first ? "#0" : "00",
                                                                 culture);
        return true;
    }
    if (amount <= 0 && !(isLowest && text.empty())) return false;
    if (!text.empty()) text += " ";
    text += std::to_string(amount);
    // The short name follows the number directly, whereas the long name brings its own leading
    // space.
    text += rule == Rule::Short ? TimeExtensionsUtil::GetTimeUnitShortName(shown, unit)
                                : TimeExtensionsUtil::GetTimeUnitLongName(shown, unit);
    return true;
}

// Takes as much as it can of each unit and carries the rest down. With the Short rule and a limit
// of 2, 3725 gives 1 hour, leaves 125, gives 2 minutes and stops; the last 5 seconds are dropped,
// not rounded.
std::string ProcessTime(int value, int maxTimeUnits, TIME_UNIT lowest, TIME_UNIT highest, Rule rule) {
    // The size of the duration, in 64 bits so that the smallest int has one.
    std::int64_t remaining = value < 0 ? -static_cast<std::int64_t>(value) : value;
    std::string text;
    int written = 0;
    for (int u = static_cast<int>(highest); u >= static_cast<int>(lowest); --u) {
        const auto unit = static_cast<TIME_UNIT>(u);
        const std::int64_t duration = Row(unit).duration;
        const std::int64_t amount = remaining / duration;
        // Only units really written count towards the limit: 86460 seconds with a limit of 2 give
        // one day and one minute, as the empty hours use up no place.
        if (Write(rule, text, amount, unit, unit == lowest)) {
            ++written;
            if (maxTimeUnits >= 0 && written >= maxTimeUnits) break;
        }
        remaining -= amount * duration;
    }
    // The sign goes on once, in front of the finished text, so -3725 as a clock from HOUR down
    // reads -1:02:05.
    return value < 0 ? "-" + text : text;
}

} // namespace

std::string TimeExtensionsUtil::ToCronometer(int value, TIME_UNIT lowestTimeUnit, TIME_UNIT highestTimeUnit) {
    return ProcessTime(value, -1, lowestTimeUnit, highestTimeUnit, Rule::Clock);
}

std::string TimeExtensionsUtil::ToShortReadableTime(int value, int maxTimeUnits, TIME_UNIT lowestTimeUnit,
                                                    TIME_UNIT highestTimeUnit) {
    return ProcessTime(value, maxTimeUnits, lowestTimeUnit, highestTimeUnit, Rule::Short);
}

std::string TimeExtensionsUtil::ToLongReadableTime(int value, int maxTimeUnits, TIME_UNIT lowestTimeUnit,
                                                   TIME_UNIT highestTimeUnit) {
    return ProcessTime(value, maxTimeUnits, lowestTimeUnit, highestTimeUnit, Rule::Long);
}

std::string TimeExtensionsUtil::ToCronometer(float value, TIME_UNIT lowestTimeUnit, TIME_UNIT highestTimeUnit) {
    // Rounding down moves negative values away from zero: 61.9 counts as 61, but -1.5 counts as
    // -2.
    return ToCronometer(Platform::Engine::Mathf::FloorToInt(value), lowestTimeUnit, highestTimeUnit);
}

std::string TimeExtensionsUtil::ToShortReadableTime(float value, int maxTimeUnits, TIME_UNIT lowestTimeUnit,
                                                    TIME_UNIT highestTimeUnit) {
    return ToShortReadableTime(Platform::Engine::Mathf::FloorToInt(value), maxTimeUnits, lowestTimeUnit,
                               highestTimeUnit);
}

std::string TimeExtensionsUtil::ToLongReadableTime(float value, int maxTimeUnits, TIME_UNIT lowestTimeUnit,
                                                   TIME_UNIT highestTimeUnit) {
    return ToLongReadableTime(Platform::Engine::Mathf::FloorToInt(value), maxTimeUnits, lowestTimeUnit,
                              highestTimeUnit);
}

int TimeExtensionsUtil::GetTimeUnitDuration(TIME_UNIT unit) { return Row(unit).duration; }

// The amount is not used, so one short text serves singular and plural.
std::string TimeExtensionsUtil::GetTimeUnitShortName(int, TIME_UNIT unit) {
    return Localization::GetText(Row(unit).shortKey, Sheet);
}

std::string TimeExtensionsUtil::GetTimeUnitLongName(int amount, TIME_UNIT unit) {
    std::string key = Row(unit).longKey;
    // Zero takes the plural too, so 0 seconds looks up "CM_SECONDS".
    if (amount != 1) key += "S";
    return " " + Localization::GetText(key, Sheet);
}

// Each cast drops the smaller units and the remainder drops the larger ones, so 90061 seconds give
// 1 for every unit. Days have no larger unit and are not wrapped. A negative span gives components
// of zero or below.
int TimeExtensionsUtil::GetTimeLapsed(Platform::TimeSpan timeSpan, TIME_UNIT unit) {
    using namespace std::chrono;
    switch (unit) {
    case TIME_UNIT::SECOND: return static_cast<int>(duration_cast<seconds>(timeSpan).count() % 60);
    case TIME_UNIT::MINUTE: return static_cast<int>(duration_cast<minutes>(timeSpan).count() % 60);
    case TIME_UNIT::HOUR: return static_cast<int>(duration_cast<hours>(timeSpan).count() % 24);
    case TIME_UNIT::DAY: return static_cast<int>(duration_cast<days>(timeSpan).count());
    default: return 0;
    }
}

// Floating-point durations keep the fraction, so 90 seconds are 1.5 minutes.
double TimeExtensionsUtil::GetTotalTimeLapsed(Platform::TimeSpan timeSpan, TIME_UNIT unit) {
    using namespace std::chrono;
    switch (unit) {
    case TIME_UNIT::SECOND: return duration<double>(timeSpan).count();
    case TIME_UNIT::MINUTE: return duration<double, std::ratio<60>>(timeSpan).count();
    case TIME_UNIT::HOUR: return duration<double, std::ratio<3600>>(timeSpan).count();
    case TIME_UNIT::DAY: return duration<double, std::ratio<86400>>(timeSpan).count();
    default: return 0.0;
    }
}

} // namespace Tamsel::Core::Game::Utils
