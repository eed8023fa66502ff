/*
 * Answers the zones' question about tiers from whichever root the save service holds at the time
 * of the call.
 */
#include "Game/Save/BrovanZoneSaveDataService.h"

#include "Game/Save/BrovanGamePersistentModel.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game {

BrovanZoneSaveDataService::BrovanZoneSaveDataService(Platform::DI::DiContainer& container)
    : BrovanZoneSaveDataService(container.Resolve<Save::ISaveService>()) {}

bool BrovanZoneSaveDataService::ShouldRecalculateImprovementTiers() const {
    const std::shared_ptr<BrovanGamePersistentModel> root = saveService.GetPersistentModel<BrovanGamePersistentModel>();
    // Without a root in use the answer is false, so the zones keep their tiers.
    return root && root->RecalculateZoneTiers();
}

} // namespace Tamsel::Brovan::Game
