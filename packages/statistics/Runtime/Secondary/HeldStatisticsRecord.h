#pragma once

#include "packages/statistics/Runtime/Secondary/IStatisticsEventsListener.h"
#include "packages/statistics/Runtime/Secondary/IStatisticsPersistentDataService.h"

namespace Tamsel::Statistics {

// The counters' record kept in memory, with a listener that does nothing: for tools and tests that run the
// store without a save.
class HeldStatisticsRecord : public IStatisticsPersistentDataService, public IStatisticsEventsListener {
public:
    StatisticsSaveModel LoadStatisticsPersistenceData() override { return record; }
    void SaveStatisticsPersistentData(StatisticsSaveModel saved) override { record = std::move(saved); }
    void OnStatisticIntValueChanged(const std::string&, std::int32_t) override {}
    void OnStatisticDoubleValueChanged(const std::string&, double) override {}
    void OnStatisticFloatValueChanged(const std::string&, float) override {}

    StatisticsSaveModel record;
};

} // namespace Tamsel::Statistics
