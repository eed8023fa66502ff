#pragma once

#include "Game/Save/Ports/IPersistentDataPort.h"
#include "Game/Save/Records/StatisticsSaveModel.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Save {
class ISaveService;
}

namespace Tamsel::Brovan::Game {

// Stand-in until the statistics land: the counters are the ones the root in use holds, untouched. (The
// statistics system reads them from that root when it starts, so a load hands nothing over.)
class DefaultStatisticsPersistentData : public IPersistentDataPort<StatisticsSaveModel> {
public:
    explicit DefaultStatisticsPersistentData(const Save::ISaveService& saveService) : saveService(saveService) {}
    explicit DefaultStatisticsPersistentData(Platform::DI::DiContainer& container);

    std::optional<StatisticsSaveModel> GeneratePersistentData() override;
    void LoadPersistentData(const std::optional<StatisticsSaveModel>&) override {}

private:
    const Save::ISaveService& saveService;
};

} // namespace Tamsel::Brovan::Game
