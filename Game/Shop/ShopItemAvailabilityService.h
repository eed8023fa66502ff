#pragma once

#include "Modules/Shop/Runtime/Secondary/IShopItemAvailabilityService.h"

#include <string_view>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Core::Game::Base::Model {
class IGameStaticModel;
}
namespace Tamsel::Managers {
class IManagerService;
}
namespace Tamsel::Brovan::Video {
class IVideoService;
}

namespace Tamsel::Brovan::Game::Shop {

// The game's rules of which packs are on offer. A pack of the table of minimums must still give at least that
// many managers the player does not have (a pack that lists none passes), and its row must exist; "no_ads" is on
// offer only while the video service shows the no-ads offer; every other pack is on offer.
class ShopItemAvailabilityService : public Brovan::Shop::IShopItemAvailabilityService {
public:
    // The video service may be missing: "no_ads" is never on offer then.
    ShopItemAvailabilityService(const Core::Game::Base::Model::IGameStaticModel& gameData,
                                const Tamsel::Managers::IManagerService& managers, const Video::IVideoService* video)
        : gameData(gameData), managers(managers), video(video) {}
    explicit ShopItemAvailabilityService(Platform::DI::DiContainer& container);

    bool IsAvailable(const std::string& staticId) const override;

    // The managers not yet had that the pack must still give; -1 for a pack outside the table.
    static int MinimumNewManagers(std::string_view staticId);

    static constexpr const char* NO_ADS_PACK = "no_ads";

private:
    bool GivesEnoughNewManagers(const std::string& staticId, int minimum) const;

    const Core::Game::Base::Model::IGameStaticModel& gameData;
    const Tamsel::Managers::IManagerService& managers;
    const Video::IVideoService* video;
};

} // namespace Tamsel::Brovan::Game::Shop
