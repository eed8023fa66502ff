/*
 * Asks the manager service afresh at each call, so hiring the manager takes effect at once.
 */
#include "Game/Video/VideoNoAdsService.h"

#include "packages/managers/Runtime/Primary/ManagersService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Video {

// Resolve rather than TryResolve: the class keeps a reference and cannot work without a manager
// service.
VideoNoAdsService::VideoNoAdsService(Platform::DI::DiContainer& container)
    : VideoNoAdsService(container.Resolve<Tamsel::Managers::IManagerService>()) {}

bool VideoNoAdsService::HasUnlockedNoAds() const {
    return managers.HasManager(Tamsel::Managers::ManagersService::NO_ADS_MANAGER);
}

} // namespace Tamsel::Brovan::Video
