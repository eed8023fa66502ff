/*
 * Supplies the statistics record for a save by having the counters written to the root in use and
 * then reading them back from it.
 */
#include "Game/Save/Ports/BrovanStatisticsSaveDataService.h"

#include "Game/Save/BrovanGamePersistentModel.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "packages/statistics/Runtime/Primary/IStatisticsSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game {

// The save service is required, while statistics may be missing and are then null.
BrovanStatisticsSaveDataService::BrovanStatisticsSaveDataService(Platform::DI::DiContainer& container)
    : BrovanStatisticsSaveDataService(container.Resolve<Save::ISaveService>(),
                                      container.TryResolve<Statistics::IStatisticsSystem>()) {}

std::optional<StatisticsSaveModel> BrovanStatisticsSaveDataService::GeneratePersistentData() {
    // Must come before the read below, or the save would carry the counters of an earlier moment.
    if (statistics) statistics->Save();
    std::shared_ptr<BrovanGamePersistentModel> root = saveService.GetPersistentModel<BrovanGamePersistentModel>();
    if (!root) return StatisticsSaveModel{};
    return root->statistics;
}

} // namespace Tamsel::Brovan::Game
