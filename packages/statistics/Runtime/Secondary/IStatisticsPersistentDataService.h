#pragma once

#include "packages/statistics/Runtime/Primary/StatisticsSaveModel.h"

namespace Tamsel::Statistics {

// Where the counters are read from at start and handed to when the game saves.
class IStatisticsPersistentDataService {
public:
    virtual ~IStatisticsPersistentDataService() = default;
    // The record in use; a new, empty record when there is none.
    virtual StatisticsSaveModel LoadStatisticsPersistenceData() = 0;
    virtual void SaveStatisticsPersistentData(StatisticsSaveModel record) = 0;
};

} // namespace Tamsel::Statistics
