/*
 * Adapts the save service to the persistence port of the statistics package.
 */
#pragma once

#include "packages/statistics/Runtime/Secondary/IStatisticsPersistentDataService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Save {
class ISaveService;
}

namespace Tamsel::Brovan::Game::Statistics {

// The counters' record in the save root the save service holds ("statistics").
class BrovanStatisticsPersistentDataService : public Tamsel::Statistics::IStatisticsPersistentDataService {
public:
    explicit BrovanStatisticsPersistentDataService(Save::ISaveService& saveService) : saveService(saveService) {}
    explicit BrovanStatisticsPersistentDataService(Platform::DI::DiContainer& container);

    Tamsel::Statistics::StatisticsSaveModel LoadStatisticsPersistenceData() override;
    // Takes the record by value so that it can be moved into the save root in place of the
    // previous one.
    void SaveStatisticsPersistentData(Tamsel::Statistics::StatisticsSaveModel record) override;

private:
    // Not owned, so it must outlive this object; the model is fetched from it anew at each load
    // and save.
    Save::ISaveService& saveService;
};

} // namespace Tamsel::Brovan::Game::Statistics
