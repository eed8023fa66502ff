#pragma once

#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Analytics {
class IAnalyticsProvider;
}
namespace Tamsel::Brovan::Game {
struct BrovanInAppStaticModel;
}
namespace Tamsel::Brovan::Game::Managers {
class UIManagersAdapter;
}

namespace Tamsel::Brovan::Game::Shop {

// What a pack the server granted does on the device: its managers hired, its gems reported. The server grants
// its gems, builders and other resources through the purchase's reply. Kept apart from the menus' facade so that
// a pack of an earlier run can be finished at the start of play without the purchase flow.
class ShopPackGrant {
public:
    // The analytics may be missing: the gems gained go unreported.
    ShopPackGrant(Managers::UIManagersAdapter& managers, Analytics::IAnalyticsProvider* analytics)
        : managers(managers), analytics(analytics) {}
    explicit ShopPackGrant(Platform::DI::DiContainer& container);

    // A null pack hires nobody and reports nothing; a pack without gems sends no gain.
    void Grant(const BrovanInAppStaticModel* inApp) const;

    // The sum of the amounts of the pack's slots of that resource; 0 for no pack.
    static int Reward(const BrovanInAppStaticModel* inApp, const std::string& rewardType);

    static constexpr const char* GEMS = "gems";

private:
    Managers::UIManagersAdapter& managers;
    Analytics::IAnalyticsProvider* analytics;
};

} // namespace Tamsel::Brovan::Game::Shop
