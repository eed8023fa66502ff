/*
 * Passes marketing's campaign events on to the statistics and the marketing menu.
 */
#include "Game/Marketing/MarketingEventsListener.h"

#include "Game/Marketing/IMarketingMenu.h"
#include "Game/Save/Records/MarketingCampaignModel.h"
#include "Game/Statistics/BrovanStatisticsService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Marketing {

MarketingEventsListener::MarketingEventsListener(Platform::DI::DiContainer& container)
    : MarketingEventsListener(container.Resolve<Statistics::BrovanStatisticsService>(),
                              container.Resolve<IMarketingMenu>()) {}

// The campaign is counted before the menu refreshes, so a menu that reads the statistics sees the
// new count. The end and the cancelling of a campaign leave this count as it is.
void MarketingEventsListener::OnMarketingCampaignStart(const MarketingCampaignModel& campaign) {
    statistics.OnMarketingCampaignCreated(campaign.procedureType);
    menu.TryRefresh();
}

void MarketingEventsListener::OnMarketingCampaignEnd(const MarketingCampaignModel&) { menu.TryRefresh(); }

void MarketingEventsListener::OnMarketingCampaignCancelled() { menu.TryRefresh(); }

} // namespace Tamsel::Brovan::Game::Marketing
