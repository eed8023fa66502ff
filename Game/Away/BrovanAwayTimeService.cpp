#include "Game/Away/BrovanAwayTimeService.h"

#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Away {

BrovanAwayTimeService::BrovanAwayTimeService(Platform::DI::DiContainer& container)
    : BrovanAwayTimeService(container.Resolve<Save::ISaveService>()) {}

std::int32_t BrovanAwayTimeService::CalculateTimeAwayStartTime() const {
    const auto root = saveService.PersistentModelBase();
    return root ? root->timestamp : 0;
}

} // namespace Tamsel::Brovan::Game::Away
