/*
 * Declares the listener that links marketing to the statistics and the menu, so that marketing
 * itself depends on neither.
 */
#pragma once

#include "Game/Marketing/IMarketingEventsListener.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game::Statistics {
class BrovanStatisticsService;
}

namespace Tamsel::Brovan::Game::Marketing {

class IMarketingMenu;

// A started campaign is counted; the marketing menu refreshes on every change.
class MarketingEventsListener : public IMarketingEventsListener {
public:
    // Neither object is owned; both must outlive the listener. Tests or other callers can pass
    // them directly, while the container constructor resolves them.
    MarketingEventsListener(Statistics::BrovanStatisticsService& statistics, IMarketingMenu& menu)
        : statistics(statistics), menu(menu) {}
    explicit MarketingEventsListener(Platform::DI::DiContainer& container);

    void OnMarketingCampaignStart(const MarketingCampaignModel& campaign) override;
    void OnMarketingCampaignEnd(const MarketingCampaignModel& campaign) override;
    void OnMarketingCampaignCancelled() override;

private:
    Statistics::BrovanStatisticsService& statistics;
    IMarketingMenu& menu;
};

} // namespace Tamsel::Brovan::Game::Marketing
