#pragma once

#include "packages/statistics/Runtime/Primary/IStatisticsSystem.h"

namespace Tamsel::Statistics {

// Stand-in until the statistics land: does nothing.
class DefaultStatisticsSystem : public IStatisticsSystem {
public:
    void Initialize() override {}
    void Dispose() override {}
};

} // namespace Tamsel::Statistics
