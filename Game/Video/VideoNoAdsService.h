/*
 * Tells the video service whether the player has the no-ads perk, by way of the manager service.
 */
#pragma once

#include "Modules/Video/Runtime/Secondary/IVideoNoAdsService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Managers {
class IManagerService;
}

namespace Tamsel::Brovan::Video {

// The no-ads perk is the manager "NO_ADS".
class VideoNoAdsService : public IVideoNoAdsService {
public:
    explicit VideoNoAdsService(const Tamsel::Managers::IManagerService& managers) : managers(managers) {}
    explicit VideoNoAdsService(Platform::DI::DiContainer& container);

    bool HasUnlockedNoAds() const override;

private:
    // Not owned: the manager service must outlive this object.
    const Tamsel::Managers::IManagerService& managers;
};

} // namespace Tamsel::Brovan::Video
