/*
 * Supplies the statistics record for a save straight from the root in use, keeping no copy of its
 * own.
 */
#include "Game/Save/Ports/DefaultStatisticsPersistentData.h"

#include "Game/Save/BrovanGamePersistentModel.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game {

DefaultStatisticsPersistentData::DefaultStatisticsPersistentData(Platform::DI::DiContainer& container)
    : DefaultStatisticsPersistentData(container.Resolve<Save::ISaveService>()) {}

std::optional<StatisticsSaveModel> DefaultStatisticsPersistentData::GeneratePersistentData() {
    std::shared_ptr<BrovanGamePersistentModel> root = saveService.GetPersistentModel<BrovanGamePersistentModel>();
    // With no root there are no counters to carry over, so the caller gets an empty record rather
    // than null.
    if (!root) return StatisticsSaveModel{};
    return root->statistics;
}

} // namespace Tamsel::Brovan::Game
