/*
 * Finishes a granted pack on the device by handing its row to the managers adapter, then reporting
 * its gems as one gain event. Purchases from the menus and restored ones both end here.
 */
#include "Game/Shop/ShopPackGrant.h"

#include "Core/Game/Analytics/GainHardCoinEvent.h"
#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Game/Managers/UIManagersAdapter.h"
#include "Game/Model/Rows/BrovanInAppStaticModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Shop {

ShopPackGrant::ShopPackGrant(Platform::DI::DiContainer& container)
    : ShopPackGrant(container.Resolve<Managers::UIManagersAdapter>(),
                    container.TryResolve<Analytics::IAnalyticsProvider>()) {}

void ShopPackGrant::Grant(const BrovanInAppStaticModel* inApp) const {
    managers.TryHireInAppManagers(inApp);
    // Reward gives 0 for a null pack, which is what keeps inApp->id from being read through a null
    // pointer.
    if (const int gems = Reward(inApp, GEMS); gems > 0 && analytics)
        analytics->SendEvent(Analytics::GainHardCoinEvent(Analytics::eGainHardCoinType::IAP, inApp->id, gems));
}

int ShopPackGrant::Reward(const BrovanInAppStaticModel* inApp, const std::string& rewardType) {
    if (!inApp) return 0;
    int sum = 0;
    // Slots naming the same resource add up: gems 200, builder 1, gems 50 give 250 gems.
    for (int slot = 0; slot < 3; ++slot)
        if (inApp->GetResourceType(slot) == rewardType) sum += inApp->GetResourceAmount(slot);
    return sum;
}

} // namespace Tamsel::Brovan::Game::Shop
