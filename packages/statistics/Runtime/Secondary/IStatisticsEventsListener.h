#pragma once

#include <cstdint>
#include <string>

namespace Tamsel::Statistics {

// Told the stored value after every change of a counter.
class IStatisticsEventsListener {
public:
    virtual ~IStatisticsEventsListener() = default;
    virtual void OnStatisticIntValueChanged(const std::string& id, std::int32_t value) = 0;
    virtual void OnStatisticDoubleValueChanged(const std::string& id, double value) = 0;
    virtual void OnStatisticFloatValueChanged(const std::string& id, float value) = 0;
};

} // namespace Tamsel::Statistics
