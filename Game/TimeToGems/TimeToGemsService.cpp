/*
 * Turns seconds left into a whole number of gems by interpolating in a table of points. The field
 * check keeps the lists equally long and the seconds ascending, which the two scans in GetGemsCost
 * depend on. The service only refers to its settings, so they must outlive it.
 */
#include "Game/TimeToGems/TimeToGemsService.h"

#include "Platform/DI/DiContainer.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>

namespace Tamsel::Brovan::Game::TimeToGems {

void TimeToGemsService::Settings::DescribeFields(Platform::Fields::Fields<Settings>& f) {
    f("secondsIntervals", &Settings::secondsIntervals);
    f("gemsPerSecondsIntervals", &Settings::gemsPerSecondsIntervals);
    f.Check([](const Settings& s) -> std::optional<std::string> {
        if (s.secondsIntervals.size() != s.gemsPerSecondsIntervals.size())
            return "secondsIntervals and gemsPerSecondsIntervals must have the same length";
        // Starts at 1 to compare with the previous entry; empty and one-point tables pass.
        for (std::size_t i = 1; i < s.secondsIntervals.size(); ++i)
            if (s.secondsIntervals[i] < s.secondsIntervals[i - 1]) return "secondsIntervals must be in ascending order";
        return std::nullopt;
    });
}

TimeToGemsService::TimeToGemsService(Platform::DI::DiContainer& container)
    : TimeToGemsService(container.Resolve<Settings>()) {}

int TimeToGemsService::GetGemsCost(float time) const {
    const std::vector<int>& seconds = settings.secondsIntervals;
    const std::vector<int>& gems = settings.gemsPerSecondsIntervals;
    // Settings passed straight to the constructor skip the field check, so the shorter list sets
    // the limit.
    const std::size_t count = std::min(seconds.size(), gems.size());
    if (count == 0) return 0;

    std::size_t low = 0;
    // Finds the last point at or before the time; below the table low stays 0.
    for (std::size_t i = count; i-- > 0;)
        if (time >= static_cast<float>(seconds[i])) {
            low = i;
            break;
        }
    // Finds the first point at or after the time; beyond the table high stays at the last one,
    // where low is too.
    std::size_t high = count - 1;
    for (std::size_t j = 0; j < count; ++j)
        if (time <= static_cast<float>(seconds[j])) {
            high = j;
            break;
        }

    const float secondsLow = static_cast<float>(seconds[low]);
    const float gemsLow = static_cast<float>(gems[low]);
    const float width = static_cast<float>(seconds[high]) - secondsLow;
    const float rise = static_cast<float>(gems[high]) - gemsLow;
    // The same point, or two points of equal seconds (a segment of no width, which would divide by 0): the lower
    // point's price.
    const float price = width != 0.0f ? gemsLow + (time - secondsLow) * (rise / width) : gemsLow;
    // A NaN time fails both scans and makes the price NaN, which cannot be converted to int.
    if (!std::isfinite(price)) return 0;
    const float rounded = std::nearbyint(price);
    // As a float the largest int becomes 2147483648, one too many for an int, hence >= before the
    // cast.
    if (rounded >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (rounded <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

} // namespace Tamsel::Brovan::Game::TimeToGems
