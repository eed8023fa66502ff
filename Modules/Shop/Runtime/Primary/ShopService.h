/*
 * Joins the availability rules, the game data and the store behind the shop's interface. The
 * service keeps just links to these three and copies no data, so each call asks them afresh.
 */
#pragma once

#include "Modules/Shop/Runtime/Primary/IShopService.h"
#include "Platform/DI/Lifecycle.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Core::Game::Base::Model {
class IGameStaticModel;
}
namespace Tamsel::Core::InApp {
class INativeInAppSystem;
}

namespace Tamsel::Brovan::Shop {

class IShopItemAvailabilityService;

class ShopService : public IShopService {
public:
    using Interfaces = Platform::DI::InterfaceList<IShopService>;

    // The store layer may be missing (a scene without a store): no pack has a product then.
    ShopService(const IShopItemAvailabilityService& availability,
                const Core::Game::Base::Model::IGameStaticModel& gameData, const Core::InApp::INativeInAppSystem* store)
        : availability(availability), gameData(gameData), store(store) {}
    explicit ShopService(Platform::DI::DiContainer& container);

    bool IsAvailableInApp(const std::string& staticId) const override;
    const Core::InApp::NativeInApp* FindNativeInApp(const std::string& staticId) const override;

private:
    // The service owns none of the three, so they must outlive it.
    const IShopItemAvailabilityService& availability;
    const Core::Game::Base::Model::IGameStaticModel& gameData;
    // Null without a store layer, so check it before use.
    const Core::InApp::INativeInAppSystem* store;
};

} // namespace Tamsel::Brovan::Shop
