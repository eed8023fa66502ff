/*
 * Moves the statistics record between the statistics system and the persistent model held by the
 * save service. Loading copies the record out, and saving replaces the one in the model; nothing
 * here asks the save service to write.
 */
#include "Game/Statistics/BrovanStatisticsPersistentDataService.h"

#include "Game/Save/BrovanGamePersistentModel.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Statistics {

BrovanStatisticsPersistentDataService::BrovanStatisticsPersistentDataService(Platform::DI::DiContainer& container)
    : BrovanStatisticsPersistentDataService(container.Resolve<Save::ISaveService>()) {}

Tamsel::Statistics::StatisticsSaveModel BrovanStatisticsPersistentDataService::LoadStatisticsPersistenceData() {
    auto root = saveService.GetPersistentModel<BrovanGamePersistentModel>();
    // A missing model and a model without statistics both load as a default record.
    if (!root || !root->statistics) return {};
    return *root->statistics;
}

void BrovanStatisticsPersistentDataService::SaveStatisticsPersistentData(
    Tamsel::Statistics::StatisticsSaveModel record) {
    if (auto root = saveService.GetPersistentModel<BrovanGamePersistentModel>()) root->statistics = std::move(record);
}

} // namespace Tamsel::Brovan::Game::Statistics
