/*
 * Measures a goal by trying three kinds of counter under one name and reducing the result to a
 * 32-bit integer.
 */
#include "packages/quests/Runtime/Primary/GoalStatisticChecker.h"

#include "packages/statistics/Runtime/Primary/IStatisticsSystem.h"
#include "Platform/DI/DiContainer.h"

#include <cmath>
#include <limits>

namespace Tamsel::Quests {

GoalStatisticChecker::GoalStatisticChecker(Platform::DI::DiContainer& container)
    : GoalStatisticChecker(container.Resolve<Statistics::IStatisticsSystem>()) {}

std::int32_t GoalStatisticChecker::Saturated(double value) {
    // NaN fails both range comparisons below and would reach the cast, where converting it is
    // undefined behaviour.
    if (std::isnan(value)) return 0;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    // A double holds both bounds exactly: 3e9 gives 2147483647, and -2.7 gives -2.
    if (value <= lowest) return std::numeric_limits<std::int32_t>::min();
    if (value >= highest) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::trunc(value));
}

std::int32_t GoalStatisticChecker::GetActualValue(const std::string& parameter) {
    // The test is on the raw counter: a float of 0.5 ends the search and returns 0.
    if (const std::int32_t whole = statistics.GetInt(parameter); whole != 0) return whole;
    if (const float single = statistics.GetFloat(parameter); single != 0.0f) return Saturated(single);
    return Saturated(statistics.GetDouble(parameter));
}

} // namespace Tamsel::Quests
