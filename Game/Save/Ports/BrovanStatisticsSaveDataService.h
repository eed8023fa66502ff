#pragma once

#include "Game/Save/Ports/IPersistentDataPort.h"
#include "Game/Save/Records/StatisticsSaveModel.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Save {
class ISaveService;
}
namespace Tamsel::Statistics {
class IStatisticsSystem;
}

namespace Tamsel::Brovan::Game {

// The counters' part of the save: building a root asks the statistics to hand a copy of their counters to the
// root in use first, so the root keeps the figures of that moment. A load hands nothing over: the statistics
// read the root in use themselves when they start. Without a statistics system the root's record stays.
class BrovanStatisticsSaveDataService : public IPersistentDataPort<StatisticsSaveModel> {
public:
    BrovanStatisticsSaveDataService(const Save::ISaveService& saveService, Statistics::IStatisticsSystem* statistics)
        : saveService(saveService), statistics(statistics) {}
    explicit BrovanStatisticsSaveDataService(Platform::DI::DiContainer& container);

    std::optional<StatisticsSaveModel> GeneratePersistentData() override;
    void LoadPersistentData(const std::optional<StatisticsSaveModel>&) override {}

private:
    const Save::ISaveService& saveService;
    Statistics::IStatisticsSystem* statistics;
};

} // namespace Tamsel::Brovan::Game
